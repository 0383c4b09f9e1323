// Sound hotspots: hidden at the touch, back exactly at the end of their own playback, whatever
// the page did meanwhile; a stopped playback leaves them hidden.
#include "FixturePage.h"

#include "audio/soundZorviV05.h"
#include "pages/SoundHotspot.h"
#include "runtime/Sound.h"

namespace {

using pagetest::FixturePage;
using pagetest::FixtureRun;

// Touches hotspots and steps time forward to see when each clip is hidden and when it is back. The
// expected moments rest on the porte sound lasting 1000 in the units of run.wait. Most tests use
// this set-up, where two hotspots share that sound, so each playback has to be told apart from the
// other; the rest build a single hotspot of their own.
void twoHotspots(FixturePage& page) {
    page.make<pages::SoundHotspots>().subscribe(
        page, {{"hot", CATALOGUE_SOUND(porte)}, {"hot2", CATALOGUE_SOUND(porte)}});
}

TEST(SoundHotspot, HiddenAtTheTouchAndShownExactlyWhenItsSoundEnds) {
    FixtureRun run(twoHotspots);
    auto& hot = run.on("hot");
    const auto before = run.mark();
    run.down(hot);
    EXPECT_FALSE(hot.visible());
    EXPECT_EQ(run.startsOf("porte", before), 1);
    run.wait(999);
    EXPECT_FALSE(hot.visible()) << "back before its sound ended";
    run.wait(1);
    EXPECT_TRUE(hot.visible()) << "not back when its sound ended";
}

TEST(SoundHotspot, TheReShowIgnoresAHideByThePage) {
    FixtureRun run(twoHotspots);
    auto& hot = run.on("hot");
    run.down(hot);
    run.wait(500);
    // The page's own hide does not cancel the pending return: the end of the sound shows the clip
    // regardless.
    run.page().hide({"hot"});
    run.wait(500);
    EXPECT_TRUE(hot.visible());
}

TEST(SoundHotspot, TwoHotspotsSharingASoundEachComeBackAtTheirOwnEnd) {
    FixtureRun run(twoHotspots);
    run.down(run.on("hot"));
    // The playbacks start at 0 and 300, so they end at 1000 and 1300. The checks fall on those two
    // moments.
    run.wait(300);
    run.down(run.on("hot2"));
    run.wait(700);
    EXPECT_TRUE(run.on("hot").visible()) << "the first waits on the newer playback";
    EXPECT_FALSE(run.on("hot2").visible());
    run.wait(300);
    EXPECT_TRUE(run.on("hot2").visible());
}

TEST(SoundHotspot, TheFirstEndDropsTheWaitOnTheNewerPlaybackOfTheSameHotspot) {
    FixtureRun run(twoHotspots);
    auto& hot = run.on("hot");
    run.down(hot);
    run.wait(400);
    run.page().show({"hot"}); // a page step shows it while its sound plays
    run.down(hot);
    run.wait(600);
    EXPECT_TRUE(hot.visible()) << "the end of the first playback did not show it";
    run.page().hide({"hot"});
    // The second playback began at 400 and would end at 1400. This wait runs to 2000, so a return
    // still pending would have shown the clip by then.
    run.wait(1000);
    EXPECT_FALSE(hot.visible()) << "the second playback's end still showed it";
}

TEST(SoundHotspot, AStoppedPlaybackLeavesItHiddenForTheVisit) {
    FixtureRun run(twoHotspots);
    run.down(run.on("hot"));
    run.wait(200);
    rt::stopAllSounds();
    // Far beyond the sound's normal end, to show that the return is dropped and not merely late.
    run.wait(5000);
    EXPECT_FALSE(run.on("hot").visible());
    EXPECT_TRUE(run.on("hot2").visible());
}

TEST(SoundHotspot, ASoundThatCannotStartStillBringsItBack) {
    // Two ways to have no playback: a file that cannot be read, and an empty CatalogueSound.
    for (bool unreadableFile : {true, false}) {
        auto options = FixtureRun::fixture();
        if (unreadableFile)
            options.unreadable = {"porte"};
        FixtureRun run(
            [unreadableFile](FixturePage& page) {
                const auto sound =
                    unreadableFile ? CATALOGUE_SOUND(porte) : pages::CatalogueSound{};
                page.make<pages::SoundHotspots>().subscribe(page, {{"hot", sound}});
            },
            options);
        run.down(run.on("hot"));
        run.frames(1);
        EXPECT_TRUE(run.on("hot").visible())
            << (unreadableFile ? "an unreadable sound" : "a catalogue that holds no playback")
            << " left the hotspot hidden";
    }
}

TEST(SoundHotspot, ATapHotspotAnswersOnlyACompletedTouch) {
    FixtureRun run([](FixturePage& page) {
        page.make<pages::SoundHotspots>().subscribe(
            page, {{"hot", CATALOGUE_SOUND(porte), pages::HotspotInput::tap}});
    });
    auto& hot = run.on("hot");
    const auto before = run.mark();
    run.down(hot);
    // The finger going down must change nothing; hiding and sound both wait for the release.
    EXPECT_TRUE(hot.visible());
    run.up(hot);
    EXPECT_FALSE(hot.visible());
    EXPECT_EQ(run.startsOf("porte", before), 1);
}

} // namespace
