// The main menu: title toggle of the jingle, character animations, story and bonus buttons.
#include "ShellApp.h"

#include "audio/soundZorviV05.h"
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using shelltest::ShellApp;

// What one title touch did to the jingle, read from the sound trace.
std::string jingleEffect(const std::vector<std::string>& sounds) {
    // A start outweighs a stop, so a touch that did both would count as "starts".
    if (std::find(sounds.begin(), sounds.end(), "start jingle") != sounds.end())
        return "starts";
    for (const auto& s : sounds)
        if (s.starts_with("stop "))
            return "stops";
    return "nothing";
}

// The ways to reach the menu's first title touch; they differ in whether the jingle is still
// playing by then.
enum class Arrival { FirstVisit, AfterReturn, AfterBackground, RootJingleEnded };

struct TitleCase {
    const char* name;
    Arrival arrival;
    // "touch:<effect>" or "wait" (four seconds, longer than the jingle).
    std::vector<std::string> steps;
};

// The first touch after an arrival is spent on stopping the jingle even if none is playing, hence
// "touch:nothing" after a return, and the next one starts it. A jingle that ends by itself makes
// the next touch a start. One cut off by the background notice sends no end, so the next touch is
// again a stop with nothing to stop.
const TitleCase titleCases[] = {
    {"first visit, jingle playing",
     Arrival::FirstVisit,
     {"touch:stops", "touch:starts", "touch:stops", "touch:starts"}},
    {"after a return from a story",
     Arrival::AfterReturn,
     {"touch:nothing", "touch:starts", "touch:stops"}},
    {"after the background notice",
     Arrival::AfterBackground,
     {"touch:nothing", "touch:starts", "touch:stops"}},
    {"the root's jingle ended before the first touch",
     Arrival::RootJingleEnded,
     {"touch:nothing", "touch:starts"}},
    {"the title's jingle plays to its end",
     Arrival::FirstVisit,
     {"touch:stops", "touch:starts", "wait", "touch:starts", "touch:stops"}},
    {"the title's jingle stopped by the background notice",
     Arrival::FirstVisit,
     {"touch:stops", "touch:starts", "background", "touch:nothing", "touch:starts"}},
};

TEST(MainMenuTitle, TogglesTheJingleInTheOrderOfEachArrival) {
    for (const TitleCase& c : titleCases) {
        // At three seconds the jingle outlasts the quick touches, yet is over within the 120
        // frames, four seconds, of a wait.
        ShellApp app({.soundMs = 3000});
        app.toMenu();
        switch (c.arrival) {
        case Arrival::FirstVisit:
            break;
        case Arrival::AfterReturn:
            // Opening a story removes the menu, so the one found after the return is a new object
            // with its starting state.
            app.tap("mainMenuClip.Histoire001");
            app.tap("prevBtn");
            break;
        case Arrival::AfterBackground:
            app.runtime().deactivate();
            break;
        case Arrival::RootJingleEnded:
            app.frames(120);
            break;
        }
        ASSERT_EQ(app.root().currentLabel(), "mainMenu") << c.name;
        // Looked up after the arrival, since a return from a story replaces the menu. The cast
        // throws if the clip was built with another class.
        auto& menu = dynamic_cast<shell::mainMenuClip_16&>(app.clip("mainMenuClip"));
        int step = 0;
        for (const std::string& s : c.steps) {
            ++step;
            if (s == "wait") {
                app.frames(120);
                continue;
            }
            if (s == "background") {
                app.runtime().deactivate();
                continue;
            }
            // Put back on frame 1 before the touch, so that being on frame 2 and playing
            // afterwards can only be this touch's work.
            for (const char* text : {"texteEN", "texteJA", "starWin"})
                menu.child(text).gotoAndStop(1);
            // Marks the trace just before the touch, so the effect read is that of this step
            // alone.
            const auto before = app.mark();
            app.tap("mainMenuClip.titre");
            EXPECT_EQ("touch:" + jingleEffect(app.soundsSince(before)), s)
                << c.name << ", step " << step;
            for (const char* text : {"texteEN", "texteJA", "starWin"}) {
                EXPECT_EQ(menu.child(text).currentFrame(), 2)
                    << c.name << ", step " << step << ": " << text << " not replayed";
                EXPECT_TRUE(menu.child(text).isPlaying()) << c.name << ", step " << step;
            }
            app.frames(3);
        }
    }
}

TEST(MainMenuTitle, ATitleJingleThatEndsClearsTheWaitOnlyOnce) {
    ShellApp app({.soundMs = 3000});
    app.toMenu();
    auto& menu = dynamic_cast<shell::mainMenuClip_16&>(app.clip("mainMenuClip"));
    app.tap("mainMenuClip.titre"); // stops the root's jingle
    app.tap("mainMenuClip.titre"); // starts the title's
    // While the title's own jingle plays, the flag is down and another touch would stop it.
    EXPECT_FALSE(menu.secondTitre);
    // The channel is kept here so that the checks after the end still look at this one, whatever
    // stopjingle holds by then.
    auto channel = soundZorviV05::stopjingle;
    ASSERT_NE(channel, nullptr);
    // Four seconds, enough for the three-second jingle to end by itself; a stop would send no end
    // event.
    app.frames(120);
    EXPECT_TRUE(menu.secondTitre) << "the end of the title's jingle must arm the next start";
    EXPECT_FALSE(channel->hasSubscribers(rt::EventType::SoundComplete))
        << "the end handler must end its own subscription";
}

TEST(MainMenuCharacters, ThePigAlternatesItsTwoSounds) {
    ShellApp app;
    app.toMenu();
    auto& pig = app.clip("mainMenuClip.cochonAnim");
    const char* expected[] = {"persoCadeau", "persoCadeauFermer", "persoCadeau",
                              "persoCadeauFermer"};
    // Frame 19 is the resting place after an odd touch and frame 1 after an even one; four touches
    // cover the cycle twice, so the return to the first sound is tested too.
    const int restsOn[] = {19, 1, 19, 1};
    for (int touch = 0; touch < 4; ++touch) {
        const auto before = app.mark();
        app.tap("mainMenuClip.cochonAnim");
        // Long enough for the animation to come to rest before the next touch.
        app.frames(40);
        EXPECT_EQ(app.startsOf(expected[touch], before), 1) << "touch " << touch + 1;
        // Counting from 0, even touches play persoCadeau, so the other sound is persoCadeauFermer,
        // and the reverse for odd ones.
        EXPECT_EQ(app.startsOf(touch % 2 ? "persoCadeau" : "persoCadeauFermer", before), 0)
            << "touch " << touch + 1 << " played the other sound";
        EXPECT_EQ(pig.currentFrame(), restsOn[touch]) << "touch " << touch + 1;
        EXPECT_FALSE(pig.isPlaying()) << "touch " << touch + 1;
    }
}

TEST(MainMenuCharacters, TheHeroShakesHisBoxOncePerRunThroughItsAnimation) {
    ShellApp app;
    app.toMenu();
    // The finger goes to ACTzorvi while the animation runs in zorvi, so the state is checked on
    // the second clip.
    auto& hero = app.clip("mainMenuClip.zorvi");
    const auto before = app.mark();
    app.tap("mainMenuClip.ACTzorvi");
    app.frames(4);
    EXPECT_EQ(app.startsOf("shakeBox", before), 0) << "the box sound belongs to frame 8";
    app.tap("mainMenuClip.ACTzorvi"); // while it plays: changes nothing
    app.frames(20);
    // Counted over both taps: a second tap that started the run afresh or added a sound of its own
    // would spoil the count or the resting frame.
    EXPECT_EQ(app.startsOf("shakeBox", before), 1);
    EXPECT_EQ(hero.currentFrame(), 1);
    EXPECT_FALSE(hero.isPlaying());
}

TEST(MainMenuCharacters, TheOtherCharactersPlayWithoutSound) {
    for (const char* name : {"ecureuilAnim", "lapinAnim", "renardAnim"}) {
        // A fresh app for each character keeps one animation and its trace out of the next one's
        // checks.
        ShellApp app;
        app.toMenu();
        const auto before = app.mark();
        app.tap(std::string("mainMenuClip.") + name);
        EXPECT_TRUE(app.clip(std::string("mainMenuClip.") + name).isPlaying()) << name;
        app.frames(30);
        // Stops and other lines are let through, because the menu's jingle may come to its end
        // during these frames; what must not appear is a new start.
        for (const std::string& s : app.soundsSince(before))
            EXPECT_FALSE(s.starts_with("start")) << name << " made a sound: " << s;
        // After 30 frames the run is over and the clip is back on its first frame.
        EXPECT_EQ(app.clip(std::string("mainMenuClip.") + name).currentFrame(), 1) << name;
    }
}

TEST(MainMenuButtons, AStoryButtonOpensItsStoryOnTheFingerDown) {
    for (int story = 1; story <= 5; ++story) {
        // With a one-minute jingle it is sure to be playing when the button is pressed, so its
        // stop must appear in the trace.
        ShellApp app({.soundMs = 60000});
        app.toMenu();
        const std::string button = "mainMenuClip.Histoire00" + std::to_string(story);
        // Read before the press, while the jingle is still the current channel; the stop line is
        // expected to name this id.
        const int jingle = soundZorviV05::stopjingle->id();
        const auto before = app.mark();
        // The finger is never lifted, so everything checked below has to follow from the press.
        app.fingerDown(button);
        const std::string label = "histoire00" + std::to_string(story);
        EXPECT_EQ(app.root().currentLabel(), label) << "story " << story;
        EXPECT_EQ(app.root().currentFrame(), 11 + 10 * story) << "story " << story;
        EXPECT_FALSE(app.root().isPlaying());
        auto lines = app.linesSince(before);
        // For story 3 this is "frame rootClip 41 histoire003".
        const std::string frameLine =
            "frame rootClip " + std::to_string(11 + 10 * story) + " " + label;
        auto arrived = std::find(lines.begin(), lines.end(), frameLine);
        ASSERT_NE(arrived, lines.end()) << "story " << story;
        EXPECT_EQ(
            app.soundsSince(before),
            (std::vector<std::string>{"start debutChapitre", "stop " + std::to_string(jingle)}))
            << "story " << story;
        EXPECT_EQ(app.clip("histoire00" + std::to_string(story) + "Clip").currentFrame(), 1);
    }
}

TEST(MainMenuButtons, AStoryButtonWithoutJingleOnlyAddsTheChapterSound) {
    ShellApp app;
    app.toMenu();
    app.frames(60); // the one-second jingle has ended
    const auto before = app.mark();
    app.tap("mainMenuClip.Histoire004");
    EXPECT_EQ(app.root().currentLabel(), "histoire004");
    // With the jingle already over there is nothing to stop, so no stop line follows the start.
    EXPECT_EQ(app.soundsSince(before), std::vector<std::string>{"start debutChapitre"});
}

TEST(MainMenuButtons, TheBonusButtonActsOnlyOnACompletedClick) {
    ShellApp app({.soundMs = 60000});
    app.toMenu();
    // Taken while the menu is up, for comparison with the stop line at the end.
    const int jingle = soundZorviV05::stopjingle->id();
    rt::Point at = app.centreOf(app.clip("mainMenuClip.Bonus"));

    auto before = app.mark();
    app.runtime().touchDown(1, at.x, at.y);
    EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "the bonus opened on the finger down";
    // The finger leaves the button before it is lifted, so press and release fall on different
    // places and make no click.
    app.runtime().touchMove(1, 640, 250);
    app.runtime().touchUp(1, 640, 250);
    EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "a finger that slid off opened the bonus";
    EXPECT_TRUE(app.soundsSince(before).empty());

    // A new mark, so the second attempt is judged without the first. The same finger number can be
    // used again because it was lifted.
    before = app.mark();
    app.runtime().touchDown(1, at.x, at.y);
    app.runtime().touchUp(1, at.x, at.y);
    EXPECT_EQ(app.root().currentFrame(), 71);
    EXPECT_FALSE(app.root().isPlaying());
    // As with the stories, the new screen's sound starts first and the jingle stops after it.
    EXPECT_EQ(app.soundsSince(before),
              (std::vector<std::string>{"start debutBonus", "stop " + std::to_string(jingle)}));
}

} // namespace
