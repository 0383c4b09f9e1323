// Registration of the bonus classes with the children each needs from the scene.
#include "bonus/BonusClasses.h"

#include "bonus/BonusScreen.h"
#include "bonus/ColorMatch.h"
#include "bonus/MemoryTile.h"
#include "bonus/PuzzlePages.h"
#include "runtime/ClassRegistry.h"
#include "shell/LanguageSelection.h"

#include <string>
#include <utility>
#include <vector>

namespace bonus {

namespace {

// A page and the board class it holds: frames 2L - 1 and 2L hold copies 1 and 2 of level L.
template <int Frame>
void addPage(rt::ClassRegistry& registry) {
    const LevelPageRow& row = levelPageRow(Frame);
    registry.add<ColorMatch<(Frame + 1) / 2, 2 - Frame % 2>>(row.boardClass);
    std::vector<std::string> required = {row.resetButton, "starWin", "starWin2"};
    for (int level : row.levelButtons)
        required.push_back("go0" + std::to_string(level));
    registry.add<PuzzlePage<Frame>>(row.pageClass, required);
}

template <int... Frames>
void addPages(rt::ClassRegistry& registry, std::integer_sequence<int, Frames...>) {
    (addPage<Frames + 1>(registry), ...);
}

} // namespace

void registerClasses() {
    auto& registry = rt::ClassRegistry::instance();

    std::vector<std::string> screenChildren = {"iconeHome"};
    for (std::string_view suffix : shell::languageSuffixes)
        screenChildren.push_back("texte" + std::string(suffix));
    registry.add<bonusClip_882>("bonusClip_882", screenChildren);

    addPages(registry, std::make_integer_sequence<int, 12>{});

    registry.add<MemoryTile>(memoryTileClass);
}

void resetStatics() {
    for (const LevelPageRow& row : levelPageRows)
        row.board->reset();
}

} // namespace bonus
