// The shell's class registrations and the children their set-ups and handlers reach by name.
#include "shell/ShellClasses.h"

#include "runtime/ClassRegistry.h"
#include "shell/LanguageSelection.h"
#include "shell/MainMenu.h"
#include "shell/MenuAnimations.h"
#include "shell/OptionScreen.h"
#include "shell/QuitDialogClip.h"
#include "shell/RefsX.h"
#include "shell/RootClip.h"
#include "shell/SnowFlake.h"

#include <string>
#include <vector>

namespace shell {

namespace {
// stem + "FR" .. stem + "ZH", then the given names.
std::vector<std::string> withLanguageClips(std::string_view stem, std::vector<std::string> more) {
    std::vector<std::string> names;
    for (std::string_view suffix : languageSuffixes)
        names.push_back(std::string(stem) + std::string(suffix));
    names.insert(names.end(), more.begin(), more.end());
    return names;
}
} // namespace

void registerClasses() {
    auto& registry = rt::ClassRegistry::instance();
    // Each frame script of the root reaches these on its own frame; the loader checks that the
    // scene places them somewhere on the root's timeline.
    registry.add<rootClip>("rootClip", {"logoClip", "touchPad", "mainMenuClip", "histoire001Clip",
                                        "histoire002Clip", "histoire003Clip", "histoire004Clip",
                                        "histoire005Clip", "nextBtn", "prevBtn", "bonusClip",
                                        "optionClip", "homeBtn"});
    registry.add<mainMenuClip_16>(
        "mainMenuClip_16",
        withLanguageClips("texte",
                          {"titre", "starWin", "ACTzorvi", "zorvi", "ecureuilAnim", "lapinAnim",
                           "cochonAnim", "renardAnim", "Histoire001", "Histoire002", "Histoire003",
                           "Histoire004", "Histoire005", "Bonus"}));
    registry.add<zorviMain_29>("zorviMain_29");
    registry.add<cochonAnim_27>("cochonAnim_27");
    registry.add<optionClip_48>("optionClip_48", withLanguageClips("texte", {}));
    registry.add<quit_1>("quit_1", withLanguageClips("texte", {"ACToui", "ACTnon", "non"}));
    registry.add<Neige_FX_Flocon2_30>("Neige_FX_Flocon2_30");
}

void resetStatics() {
    RefsX::reset();
}

} // namespace shell
