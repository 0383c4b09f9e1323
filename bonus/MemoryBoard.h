// The pair-matching game of one bonus level: the deal, the turn of two tiles by clicks, and
// the one-second look after which a pair leaves the board or turns face down again.
#pragma once

#include "bonus/BoardLayout.h"
#include "bonus/BoardStatics.h"
#include "bonus/MemoryTile.h"
#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Timer.h"

#include <memory>
#include <vector>

namespace bonus {

// The one implementation of the twelve board classes; each class passes its level's layout
// and its own statics (see ColorMatch.h).
class MemoryBoard : public rt::Clip {
public:
    static constexpr double matchPauseMs = 1000;

    std::vector<int> colordeck; // the deck; empty once dealt
    std::shared_ptr<MemoryTile> first_tile;
    std::shared_ptr<MemoryTile> second_tile;
    std::shared_ptr<rt::Timer> pause_timer; // the running or last match pause

    const BoardLayout& layout() const { return layout_; }
    BoardStatics& classStatics() const { return statics_; }

    void tile_clicked(rt::PointerEvent& e);
    void remove_tiles(rt::Event& e);
    void reset_tiles(rt::Event& e);

protected:
    MemoryBoard(const BoardLayout& layout, BoardStatics& statics);
    void construct() override;

private:
    void deal();
    std::shared_ptr<MemoryTile> createTile() const;
    void showFace(MemoryTile& tile);
    void showBack(MemoryTile& tile);
    void clearTurn();

    const BoardLayout& layout_;
    BoardStatics& statics_;
    // The class's count of score clears when the running pause began. Only the board's own
    // page can clear the score while its board is played, and it clears it at its set-up,
    // just after the deal; so this equals the count at the deal, once that set-up has run.
    int scoreClearsAtPause_ = 0;
};

} // namespace bonus
