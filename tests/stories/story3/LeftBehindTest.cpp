// Every page of story 3 left while its success delay runs: the delay still ends and its sound
// is heard over the page then shown, and coming straight back shows the page as it began.
#include "Story3Harness.h"

#include <functional>

namespace {

using namespace story3test;

// One row for each page. The test plays the task, leaves the page during its delay, comes back,
// and runs expectFresh twice: just after the return and once the old delay has ended.
struct LeftPage {
    int number;
    // Must complete the page's task so that the very next frame detects it.
    std::function<void(Story3&)> task;
    // The wait is this value plus 100 ms, so a value set too low would end the test before the
    // reward sound. Page 3 needs 4160 ms, the others 600 or 800.
    std::int64_t delayMs;    // from the detection to the reward
    const char* rewardSound; // heard after leaving
    const char* laterSound;  // a further sound of the left page heard meanwhile, or null
    std::function<void(Story3&)> expectFresh; // the new page's initial state
};

// Checks the clips that a finished task would have shown. The page number goes into the message
// because several rows share this helper.
void expectHidden(Story3& app, int page, std::initializer_list<const char*> names) {
    for (auto name : names)
        EXPECT_FALSE(app.on(page, name).visible()) << name << " is shown on a fresh page " << page;
}

const LeftPage leftPages[] = {
    {1, openDoor, 800, "starWin", nullptr,
     [](Story3& app) {
         EXPECT_EQ(app.on(1, "porte").currentFrame(), 1) << "the door is not closed again";
         EXPECT_TRUE(app.on(1, "ACTzorviPage01").visible());
         expectHidden(
             app, 1, {"ACTzorvi02Page01", "ACTcochonPage01", "ACTportePage01", "ACTtempetePage01"});
     }},
    {2, layLogs, 800, "starWin", nullptr,
     [](Story3& app) {
         for (auto log : {"buche01", "buche02", "buche03"})
             EXPECT_TRUE(app.on(2, log).visible()) << log << " is not out of the fireplace";
         expectHidden(app, 2, {"buche01Chemine", "buche02Chemine", "buche03Chemine", "ACTfeu"});
         EXPECT_EQ(app.on(2, "feu").currentFrame(), 1) << "the fire is lit on a fresh page";
     }},
    {3, pushPigAndLetGo, 4160, "starWin", "fondre",
     [](Story3& app) {
         // The exact comparison is sound because an untouched pig has had no movement added to its
         // starting x.
         EXPECT_DOUBLE_EQ(app.on(3, "cochonPage03").x(), 75) << "the pig is not back in place";
         EXPECT_EQ(app.on(3, "cochonPage03").currentFrame(), 1) << "the pig is not frozen";
         expectHidden(app, 3, {"ACTzorvi02Page03", "ACTcochonPage03"});
     }},
    {4, layBlankets, 800, "starWin", nullptr,
     [](Story3& app) {
         EXPECT_TRUE(app.on(4, "couvertureRouge").visible());
         expectHidden(app, 4,
                      {"couvertureRougeCochon", "couvertureVioletteCochon", "couvertureVerteCochon",
                       "ACTzorvi02Page04", "ACTcochon02Page04"});
     }},
    {5, liftCloches, 600, "starWin", nullptr,
     [](Story3& app) {
         for (auto cloche : {"cloche01", "cloche02", "cloche03"})
             EXPECT_EQ(app.on(5, cloche).currentFrame(), 1) << cloche << " is not down again";
         expectHidden(app, 5, {"ACTmuffinPage05", "ACTbol01Page05", "ACTbol02Page05"});
     }},
    {6, serveEveryone, 800, "finChapitre", nullptr,
     [](Story3& app) {
         for (auto item : {"bol01", "bol02", "muffin01", "muffin02"})
             EXPECT_TRUE(app.on(6, item).visible()) << item << " is not back on the table";
         EXPECT_EQ(app.on(6, "zorviPage06").currentFrame(), 1);
         expectHidden(app, 6,
                      {"bol01Vider", "bol02Vider", "ACTzorvi02Page06", "ACTcochon02Page06",
                       "ACTplateauPage06"});
     }},
};

// Sounds belong to the app and clips to the page shown, so the old delay must still be heard while
// leaving no trace on the new page.
TEST(Story3LeftPages, TheDelayEndsOverTheNextScreenAndAReturnStartsAfresh) {
    for (const auto& left : leftPages) {
        SCOPED_TRACE("page " + std::to_string(left.number));
        // A new app for each row keeps sounds and rewards of one page out of the next page's
        // counts.
        Story3 app;
        app.toPage(left.number);
        // Marked after arriving and before the task, so the counts below cover the task, the
        // leaving and the return.
        const auto before = app.mark();
        left.task(app);
        // Without this frame the page would be left before its success was noticed, and no delay
        // would be running.
        app.frames(1); // the detection
        // Page 6 is left backwards, the others forwards; then straight back.
        if (left.number == 6) {
            // Page 6 is the last page, so the way out and back runs through page 5.
            app.previous();
            app.next();
        } else {
            app.next();
            app.previous();
        }
        // Stops the test at once, since the checks that follow would otherwise look for clips on
        // the wrong page.
        ASSERT_EQ(app.story().currentFrame(), left.number);
        // Gives the new page a frame of its own, in which a leftover success state would be
        // detected.
        app.frames(1);
        left.expectFresh(app);
        EXPECT_EQ(app.narrationFrame(left.number), 1);
        app.wait(left.delayMs + 100);
        // Exactly one start: none would mean that leaving cancelled the delay, two that the fresh
        // page ran a sequence as well.
        EXPECT_EQ(app.startsOf(left.rewardSound, before), 1)
            << "the left page's reward was not heard once";
        if (left.laterSound) {
            EXPECT_EQ(app.startsOf(left.laterSound, before), 1)
                << "the left page's " << left.laterSound << " was not heard";
        }
        EXPECT_FALSE(app.rewarded(left.number)) << "the fresh page was rewarded for the old one";
        // Repeated because the end of the old delay could have changed the clips of the new page.
        left.expectFresh(app);
    }
}

} // namespace
