// A memory level page: watches its board class's score, rewards a won level after the success
// delay, restarts the level through its twin frame and leads to the other levels.
#pragma once

#include "bonus/LevelPages.h"
#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Timer.h"

#include <memory>

namespace bonus {

// The one implementation of the twelve page classes (see PuzzlePages.h); each configures it
// with its row of the page table.
class LevelPage : public rt::Clip {
public:
    static constexpr double successDelayMs = 500;

    // The success delay, in the row's field (`timerStarWin01`, `timerStarWin011`, ...).
    std::shared_ptr<rt::Timer> timerStarWin;

    const LevelPageRow& row() const { return row_; }

    // The success check (`OnEnterFrameFinishPage01`, `02` or `03` by level) and the end of
    // the delay (the delay field's name followed by `Complete`).
    void OnEnterFrameFinishPage(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);
    void onTapReset(rt::TouchEvent& e);
    void onTapLevelButton(rt::TouchEvent& e);
    void onClickLevelButton(rt::PointerEvent& e);

protected:
    explicit LevelPage(const LevelPageRow& row);
    void construct() override;

private:
    void frame1();
    void requireOwnBoard() const;
    void sendTextsTo(rt::Clip& screen, int frame) const;
    void goToLevel(const rt::DisplayObject* button);
    // The screen clip while the page still stands on it, else null.
    std::shared_ptr<rt::Clip> screenStoodOn() const;

    const LevelPageRow& row_;
    // The bonus screen clip the page was built on; held firmly only while the delay runs, so
    // that a page left by the home icon can still reward on it.
    std::weak_ptr<rt::Clip> screen_;
    std::shared_ptr<rt::Clip> screenDuringDelay_;
};

} // namespace bonus
