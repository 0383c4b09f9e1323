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

    // The success delay, in the field that the page's row names; the other three stay unset.
    std::shared_ptr<rt::Timer> timerStarWin01; // frame 1 and frames 5 to 12
    std::shared_ptr<rt::Timer> timerStarWin011;
    std::shared_ptr<rt::Timer> timerStarWin02;
    std::shared_ptr<rt::Timer> timerStarWin022;

    const LevelPageRow& row() const { return row_; }
    std::shared_ptr<rt::Timer>& successDelay();

    // The success check, named by level: 01 on levels 1, 4, 5 and 6, 02 and 03 on levels 2
    // and 3. All three run the same check.
    void OnEnterFrameFinishPage01(rt::Event& e);
    void OnEnterFrameFinishPage02(rt::Event& e);
    void OnEnterFrameFinishPage03(rt::Event& e);
    // The end of the delay, named after the delay field. All four run the same end.
    void timerStarWin01Complete(rt::Event& e);
    void timerStarWin011Complete(rt::Event& e);
    void timerStarWin02Complete(rt::Event& e);
    void timerStarWin022Complete(rt::Event& e);
    void onTapReset(rt::TouchEvent& e);
    void onTapLevelButton(rt::TouchEvent& e);
    void onClickLevelButton(rt::PointerEvent& e);

protected:
    explicit LevelPage(const LevelPageRow& row);
    void construct() override;

private:
    using Handler = void (LevelPage::*)(rt::Event&);
    Handler successCheck() const;
    Handler delayEnd() const;
    void checkScore();
    void rewardIfStillShown();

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
