// Story paging: next and previous around pages 1 and 6, the counters, RefsX.shakeIt04 on story 2,
// the music layers of story 5, and one tab click per press however many stories were visited.
#include "ShellApp.h"

#include "audio/soundZorviV05.h"
#include "shell/RefsX.h"

#include <gtest/gtest.h>

namespace {

using shelltest::ShellApp;

// Entry story - 1 belongs to that story, so counters[3] is i04 for story 4. The order of the list
// must follow the story numbers.
std::int32_t shell::rootClip::*const counters[] = {&shell::rootClip::i, &shell::rootClip::i02,
                                                   &shell::rootClip::i03, &shell::rootClip::i04,
                                                   &shell::rootClip::i05};

std::string storyClip(int story) {
    return "histoire00" + std::to_string(story) + "Clip";
}

// The menu must be showing, since the tap goes to a button inside mainMenuClip.
void openStory(ShellApp& app, int story) {
    app.tap("mainMenuClip.Histoire00" + std::to_string(story));
    ASSERT_EQ(app.root().currentLabel(), "histoire00" + std::to_string(story));
}

// One press of a paging button; returns the sounds it started.
std::vector<std::string> press(ShellApp& app, const char* button) {
    // The mark is taken just before the tap and no frame runs afterwards, so only sounds caused
    // directly by this press are returned.
    const auto before = app.mark();
    app.tap(button);
    return app.soundsSince(before);
}

// Compared as a whole list, this demands exactly one click and nothing else; a second click or a
// stopped sound would make the lists differ.
const std::vector<std::string> tabClick = {"start onglets"};

TEST(StoryPaging, NextWalksPagesOneToSixThenReturnsToTheMenu) {
    // The counter opens at 1 and follows the page up to 6. The sixth press still adds one before
    // the root leaves for the menu, so it ends at 7, one past the last page.
    for (int story = 1; story <= 5; ++story) {
        ShellApp app;
        app.toMenu();
        openStory(app, story);
        auto counter = counters[story - 1];
        EXPECT_EQ(app.root().*counter, 1) << "story " << story;
        EXPECT_EQ(app.clip(storyClip(story)).currentFrame(), 1) << "story " << story;
        for (int page = 2; page <= 6; ++page) {
            EXPECT_EQ(press(app, "nextBtn"), tabClick) << "story " << story << " to page " << page;
            EXPECT_EQ(app.clip(storyClip(story)).currentFrame(), page) << "story " << story;
            EXPECT_EQ(app.root().*counter, page) << "story " << story;
            EXPECT_EQ(app.root().currentLabel(), "histoire00" + std::to_string(story));
        }
        EXPECT_EQ(press(app, "nextBtn"), tabClick) << "story " << story << ", next on page 6";
        EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "story " << story;
        EXPECT_FALSE(app.root().isPlaying());
        EXPECT_EQ(app.root().*counter, 7) << "story " << story;
    }
}

TEST(StoryPaging, PreviousStepsBackAndLeavesFromPageOne) {
    for (int story = 1; story <= 5; ++story) {
        ShellApp app;
        app.toMenu();
        openStory(app, story);
        auto counter = counters[story - 1];
        // Two presses lead from page 1 to 3, and three presses back give 2, 1 and 0. The counter
        // reaches 0 on the press that leaves for the menu, mirroring the 7 at the other end.
        press(app, "nextBtn");
        press(app, "nextBtn");
        EXPECT_EQ(press(app, "prevBtn"), tabClick) << "story " << story;
        EXPECT_EQ(app.clip(storyClip(story)).currentFrame(), 2) << "story " << story;
        EXPECT_EQ(app.root().*counter, 2) << "story " << story;
        press(app, "prevBtn");
        EXPECT_EQ(press(app, "prevBtn"), tabClick) << "story " << story << ", previous on page 1";
        EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "story " << story;
        EXPECT_EQ(app.root().*counter, 0) << "story " << story;
    }
}

TEST(StoryPaging, AStoryOpensOnPageOneAndStaysOnItsPage) {
    ShellApp app;
    app.toMenu();
    openStory(app, 4);
    press(app, "nextBtn");
    press(app, "nextBtn");
    press(app, "nextBtn");
    app.frames(300);
    EXPECT_EQ(app.clip(storyClip(4)).currentFrame(), 4) << "the story moved by itself";
    // Jumping away skips the paging buttons, so i04 is still 4 at this point. Opening the story
    // again has to set both the counter and the page back to 1.
    app.root().gotoAndStop("mainMenu");
    openStory(app, 4);
    EXPECT_EQ(app.clip(storyClip(4)).currentFrame(), 1) << "a story must reopen on page 1";
    EXPECT_EQ(app.root().i04, 1);
    app.frames(300);
    EXPECT_EQ(app.clip(storyClip(4)).currentFrame(), 1);
}

TEST(StoryPaging, APageShownAgainIsBuiltAfresh) {
    ShellApp app;
    app.toMenu();
    openStory(app, 3);
    press(app, "nextBtn");
    press(app, "nextBtn");
    rt::Clip* shown = app.findClip("histoire003Clip.page03_406");
    ASSERT_NE(shown, nullptr);
    auto first = shown->sharedAs<rt::Clip>(); // held, so that its address is not reused
    // Page 4 replaces page 3, and going back has to create page 3 anew. Since the old one is still
    // held, a different address proves a different object.
    press(app, "nextBtn");
    press(app, "prevBtn");
    const rt::Clip* again = app.findClip("histoire003Clip.page03_406");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(first.get(), again) << "page 3 shown again must be a new page";
}

TEST(StoryPaging, NextActsOnTheCompletedClickOnly) {
    ShellApp app;
    app.toMenu();
    openStory(app, 2);
    rt::Point at = app.centreOf(app.clip("nextBtn"));
    // The down and the up are sent separately so that the page can be checked in between; a tap
    // would hide which of the two moved it.
    app.runtime().touchDown(1, at.x, at.y);
    EXPECT_EQ(app.clip(storyClip(2)).currentFrame(), 1) << "next acted on the finger down";
    app.runtime().touchUp(1, at.x, at.y);
    EXPECT_EQ(app.clip(storyClip(2)).currentFrame(), 2);
}

TEST(StoryPaging, OnePressMovesTheShownStoryByOnePageAfterManyStories) {
    ShellApp app;
    app.toMenu();
    // Story 1 is visited twice here and a third time below. If a visit left its button reaction
    // behind, a later press would play several tab clicks or move the counter of a story that is
    // not shown.
    for (int story : {1, 2, 3, 1, 5}) {
        openStory(app, story);
        press(app, "nextBtn");
        press(app, "nextBtn");
        app.root().gotoAndStop("mainMenu");
    }
    // Each of these stories was opened at 1 and paged twice, so the saved values are 3. Story 4
    // was not visited and is left out.
    const std::int32_t before[] = {app.root().i02, app.root().i03, app.root().i05};
    openStory(app, 1);
    EXPECT_EQ(press(app, "nextBtn"), tabClick) << "one press, one tab click";
    EXPECT_EQ(app.clip(storyClip(1)).currentFrame(), 2);
    EXPECT_EQ(app.root().i, 2);
    EXPECT_EQ(press(app, "prevBtn"), tabClick);
    EXPECT_EQ(app.clip(storyClip(1)).currentFrame(), 1);
    EXPECT_EQ(app.root().i, 1);
    EXPECT_EQ(app.root().i02, before[0]) << "story 2's counter moved while story 1 was shown";
    EXPECT_EQ(app.root().i03, before[1]);
    EXPECT_EQ(app.root().i05, before[2]);
}

TEST(StoryPaging, StoryTwoClearsTheShakeFlagOnPageSixAndSetsItOnLeaving) {
    struct Step {
        const char* button; // null: set the flag by hand
        int pageAfter;      // 0: the menu
        bool flagAfter;
    };
    // The flag is set by hand on page 4 to show that moving to page 5 leaves it alone and that
    // arriving on page 6 clears it. Leaving page 6 sets it again, whether back to page 5 or on to
    // the menu.
    const Step steps[] = {
        {"nextBtn", 2, false}, {"nextBtn", 3, false}, {"nextBtn", 4, false},
        {nullptr, 4, true},    {"nextBtn", 5, true},  {"nextBtn", 6, false},
        {"prevBtn", 5, true},  {"nextBtn", 6, false}, {"nextBtn", 0, true},
    };
    ShellApp app;
    app.toMenu();
    EXPECT_FALSE(RefsX::shakeIt04) << "false at launch";
    openStory(app, 2);
    int k = 0;
    for (const Step& s : steps) {
        ++k;
        if (!s.button) {
            // A step without a button presses nothing and skips the checks, so it only prepares
            // the flag for the next step.
            RefsX::shakeIt04 = s.flagAfter;
            continue;
        }
        press(app, s.button);
        if (s.pageAfter == 0)
            EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "step " << k;
        else
            EXPECT_EQ(app.clip(storyClip(2)).currentFrame(), s.pageAfter) << "step " << k;
        EXPECT_EQ(RefsX::shakeIt04, s.flagAfter) << "step " << k << " (" << s.button << ")";
    }
}

TEST(StoryPaging, OtherStoriesLeaveTheShakeFlagAlone) {
    ShellApp app;
    app.toMenu();
    openStory(app, 3);
    // Five presses lead to page 6. The previous and next below then repeat the moves that change
    // the flag in story 2, so any reaction shared between the stories would clear it here.
    for (int k = 0; k < 5; ++k)
        press(app, "nextBtn");
    RefsX::shakeIt04 = true;
    press(app, "prevBtn");
    press(app, "nextBtn");
    EXPECT_TRUE(RefsX::shakeIt04);
}

TEST(StoryPaging, StoryFiveStopsTheMusicLayersWhenPageSixIsLeft) {
    struct Case {
        const char* leaveBy;
        int expectedStops;
    };
    for (const Case& c : {Case{"nextBtn", 5}, Case{"prevBtn", 5}}) {
        // With sounds of 60 seconds the layers are still playing when page 6 is left, so each one
        // has to be stopped explicitly.
        ShellApp app({.soundMs = 60000});
        app.toMenu();
        openStory(app, 5);
        for (int k = 0; k < 5; ++k)
            press(app, "nextBtn");
        // This is the control: the single sound is the tab click, which shows that no stop is sent
        // for layers that were not started.
        EXPECT_EQ(press(app, "prevBtn").size(), 1u) << "no layer plays yet: nothing to stop";
        press(app, "nextBtn");
        // The layers are started by direct calls, so the test does not depend on what has to be
        // touched on the page to start them.
        soundZorviV05::playnoel01();
        soundZorviV05::playnoel02();
        soundZorviV05::playnoel03();
        soundZorviV05::playnoel04();
        soundZorviV05::playnoel05();
        auto sounds = press(app, c.leaveBy);
        int stops = 0;
        // The space in the prefix matters: "stop 3" counts, but "stopall" does not, so one general
        // stop could not pass for five separate ones.
        for (const auto& s : sounds)
            stops += s.starts_with("stop ");
        EXPECT_EQ(stops, c.expectedStops) << "leaving page 6 by " << c.leaveBy;
        EXPECT_EQ(sounds.front(), "start onglets");
        if (std::string(c.leaveBy) == "prevBtn") {
            // Previous has led to page 5, where one layer is started again. Going on to page 4
            // must leave it playing, since the stops belong to leaving page 6 only.
            soundZorviV05::playnoel01();
            auto next = press(app, "prevBtn");
            EXPECT_EQ(next, tabClick) << "previous from page 5 must stop no layer";
        }
    }
}

} // namespace
