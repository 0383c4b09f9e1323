// Story 5 page 6: each present opens once, swapping its owner's hotspots, showing its toy, its
// sub-bubble and its line in the shown language; the chapter ends 600 ms after the third.
#include "Story5Harness.h"

#include "stories/story5/page06_827.h"

#include <string>

namespace {

using namespace story5test;

// The clip names are put together from these parts. For the rabbit, who gives lapinPage06 and
// ACTlapin02Page06, and title gives bulleLapin and texteLapinFR.
struct Owner {
    const char* present;
    const char* who; // zorvi, lapin, cochon
    const char* title;
    const char* toy;
    const char* sound;
};

// The rows stand as hero, rabbit, pig, and the opening test picks them by index in another order.
const Owner owners[] = {
    {"cadeauZorviPage06", "zorvi", "Zorvi", "ACTcerfVolantPage06", "ouvrir01"},
    {"cadeauLapinPage06", "lapin", "Lapin", "ACTpoupeePage06", "ouvrir02"},
    {"cadeauCochonPage06", "cochon", "Cochon", "ACTvoiturePage06", "ouvrir03"},
};

// Counts how many owners' lines are visible in one language's narration clip, from 0 to 3. Each
// visible line adds 1, and a dot in the path steps into a clip: for FR the rabbit's line is
// textePage06FR.texteLapinFR.
int linesShown(rt::Clip& page, const std::string& suffix) {
    int shown = 0;
    for (const auto& o : owners)
        shown += page.child("textePage06" + suffix + ".texte" + o.title + suffix).visible();
    return shown;
}

TEST(Story5Page06, EachOpeningAddsItsOwnersLineSubBubbleAndHotspots) {
    Story5 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_827>(6);
    for (auto suffix : languages)
        EXPECT_EQ(linesShown(page, suffix), 0) << "a line of " << suffix << " shows at arrival";
    // The pig first, then the hero, then the rabbit.
    int opened = 0;
    // The presents are opened out of table order, so a page that relied on a fixed order would
    // fail.
    for (int k : {2, 0, 1}) {
        const Owner& o = owners[k];
        SCOPED_TRACE(o.present);
        const std::string who = o.who;
        // The mark is taken anew for each present, so its opening sound is counted from its own
        // touch.
        const auto before = app.mark();
        app.tap(page.child(o.present));
        // This rises from 1 to 3 and is the number of lines expected below, which means that the
        // lines of earlier presents must stay shown.
        ++opened;
        EXPECT_EQ(page.child(o.present).currentFrame(), 2);
        EXPECT_EQ(page.child(who + "Page06").currentFrame(), 2);
        EXPECT_TRUE(page.child("ACT" + who + "02Page06").visible());
        EXPECT_FALSE(page.child("ACT" + who + "Page06").visible());
        EXPECT_TRUE(page.child(o.toy).visible()) << "the toy did not become a hotspot";
        EXPECT_TRUE(page.child(std::string("bullePage06.bulle") + o.title).visible());
        // The bubble goes to frame 2 at the first opening and must still be there after the second
        // and third.
        EXPECT_EQ(page.child("bullePage06").currentFrame(), 2);
        EXPECT_EQ(app.startsOf(o.sound, before), 1);
        EXPECT_EQ(linesShown(page, "EN"), opened) << "the lines of the opened presents add up";
        EXPECT_EQ(page.child("textePage06EN").currentFrame(), 2);
        // The app runs in English here, so the French clip must keep its frame and its hidden
        // lines.
        EXPECT_EQ(page.child("textePage06FR").currentFrame(), 1) << "a hidden language moved";
        EXPECT_EQ(linesShown(page, "FR"), 0);
    }
}

TEST(Story5Page06, AnOpenedPresentIgnoresTouchesAlsoAfterTheChapterEnds) {
    Story5 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_827>(6);
    app.tap(page.child("cadeauLapinPage06"));
    const auto before = app.mark();
    // The rabbit is put back on frame 1 by hand, so a second opening would show as frame 2.
    page.child("lapinPage06").gotoAndStop(1);
    app.tap(page.child("cadeauLapinPage06"));
    EXPECT_EQ(app.startsOf("ouvrir02", before), 0) << "a present opened twice";
    EXPECT_EQ(page.child("lapinPage06").currentFrame(), 1);
    openPresents(app);
    app.frames(1);
    // 610 ms is just past the delay, so the chapter has ended and the narration stands on its last
    // frame.
    app.wait(610);
    EXPECT_EQ(app.narrationFrame(6), 3);
    app.tap(page.child("cadeauZorviPage06"));
    // An opening sends the narration to frame 2, so a present that still answered would pull it
    // back from 3.
    EXPECT_EQ(app.narrationFrame(6), 3) << "a touch after the end moved the narration";
}

TEST(Story5Page06, TheChapterEndsWithItsOwnSound600MsAfterTheThirdOpening) {
    Story5 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_827>(6);
    openPresents(app);
    app.frames(1);
    // The mark is taken after detection, so the sounds of the three openings are left out and the
    // counts cover the delay and its end.
    const auto before = app.mark();
    // 570 ms and then 40 ms bracket the 600 ms: no reward before, the reward and its sound after.
    app.wait(570);
    EXPECT_FALSE(app.rewarded(6));
    EXPECT_EQ(page.child("textePage06DE").currentFrame(), 1);
    app.wait(40);
    EXPECT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    EXPECT_EQ(app.startsOf("starWin", before), 0) << "page 6 rewarded with the star sound";
    EXPECT_EQ(app.narrationFrame(6), 3);
    for (const auto& o : owners)
        EXPECT_TRUE(page.child(std::string("bullePage06.bulle") + o.title).visible())
            << "the end of the chapter hid a sub-bubble";
}

// Pairs a language code given to the app with the suffix of the narration clip that must be shown
// for it.
struct LanguageCase {
    const char* code;
    const char* suffix;
};

// The case's code in test listings, instead of its bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << '"' << c.code << '"';
}

// The fixture adds nothing of its own and exists to carry the parameter, which GetParam reads in
// the test.
class Story5Page06Language : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Story5Page06Language, TheLinesComeInTheLanguageTheNarrationShows) {
    const auto& c = GetParam();
    // The sound lengths are left at their defaults, and only the language code is passed on.
    Story5 app(soundLengths({}, c.code));
    app.toPage(6);
    auto& page = app.pageAs<page06_827>(6);
    EXPECT_TRUE(page.child(std::string("textePage06") + c.suffix).visible());
    app.tap(page.child("cadeauCochonPage06"));
    for (auto suffix : languages) {
        // The comparison goes through std::string so that the letters are compared; two char
        // pointers would be compared by address.
        const bool chosen = std::string(suffix) == c.suffix;
        // One present is opened, so the chosen language shows one line and every other language
        // none.
        EXPECT_EQ(linesShown(page, suffix), chosen ? 1 : 0) << "lines of " << suffix;
        EXPECT_EQ(page.child(std::string("textePage06") + suffix).currentFrame(), chosen ? 2 : 1)
            << "narration clip " << suffix;
    }
}

// Besides three codes with a narration of their own, two codes must fall back to English: zh-TW,
// although zh-CN gets ZH, and pt-BR.
INSTANTIATE_TEST_SUITE_P(Codes, Story5Page06Language,
                         ::testing::Values(LanguageCase{"fr", "FR"}, LanguageCase{"zh-CN", "ZH"},
                                           LanguageCase{"ja", "JA"}, LanguageCase{"zh-TW", "EN"},
                                           LanguageCase{"pt-BR", "EN"}),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             // GoogleTest does not accept a dash in a test name, so zh-CN becomes
                             // zhCN. The five names stay distinct, which it also requires.
                             std::erase(name, '-');
                             return name;
                         });

TEST(Story5Page06, AnOwnersFirstHotspotStillSoundingComesBackBesideItsTwin) {
    Story5 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_827>(6);
    app.tap(page.child("ACTzorviPage06"));
    // The first hotspot's sound is still playing when the present is opened and the hotspots are
    // swapped.
    app.wait(200);
    app.tap(page.child("cadeauZorviPage06"));
    EXPECT_FALSE(page.child("ACTzorviPage06").visible());
    // 200 + 810 = 1010 ms after its touch the sound ends and shows its hotspot again, although the
    // swap had hidden it. Both hotspots are then visible, and the test holds the page to that.
    app.wait(810);
    EXPECT_TRUE(page.child("ACTzorviPage06").visible());
    EXPECT_TRUE(page.child("ACTzorvi02Page06").visible());
}

TEST(Story5Page06, ComingBackClosesThePresentsAndHidesTheLines) {
    Story5 app;
    app.toPage(6);
    openPresents(app);
    // The delay has run out before the page is left, so the return starts from a finished chapter.
    app.wait(700);
    app.previous();
    app.next();
    app.frames(1);
    auto& page = app.pageAs<page06_827>(6);
    // One check covers the three flags, since a single true would fail it.
    EXPECT_FALSE(page.amis1Trouver || page.amis2Trouver || page.amis3Trouver);
    for (const auto& o : owners) {
        EXPECT_EQ(page.child(o.present).currentFrame(), 1) << o.present << " is still open";
        EXPECT_FALSE(page.child(std::string("bullePage06.bulle") + o.title).visible());
    }
    EXPECT_EQ(linesShown(page, "EN"), 0);
    EXPECT_EQ(app.narrationFrame(6), 1);
}

} // namespace
