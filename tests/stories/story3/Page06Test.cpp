// Story 3 page 6: the serving rule (one bowl and one muffin per character, the hero's zone
// tested first), the held pose, and the end of the story.
#include "Story3Harness.h"

#include "pages/DropTest.h"
#include "stories/story3/page06_468.h"

#include <vector>

namespace {

using namespace story3test;

// Checks who receives each bowl and muffin, and what the page shows as the characters are served.
// An item is taken at a frame while it is still held over a zone, unlike a drop that waits for the
// lift, so serve runs one frame after each carry. Flags on the page record what each character has
// had and which bowl went to whom. Poses, visible hotspots and emptied bowls follow from the order
// of serving. Once everyone is served, timerStarWin leads to the final poses and the chapter's
// end.
struct Serving {
    const char* item;
    const char* zone;
};

// The hotspots of a character that are shown, by their set ("", "02", "03", "04").
std::vector<std::string> shownSets(rt::Clip& page, const std::string& who) {
    std::vector<std::string> shown;
    // The sets are tried in a fixed order, so the result can be compared directly with a list such
    // as 02, 03. For cochon and 03 the clip looked up is ACTcochon03Page06.
    for (const char* set : {"", "02", "03", "04"})
        if (page.child("ACT" + who + set + "Page06").visible())
            shown.emplace_back(set);
    return shown;
}

TEST(Story3Page06, EachCharacterTakesOneItemOfEachKindWhateverTheOrder) {
    // The first order serves one character fully before the other, bowl first. The second mixes
    // the two, gives the pig its muffin before its bowl, and swaps which bowl and muffin each one
    // gets.
    const std::vector<std::vector<Serving>> orders = {
        {{"bol01", "zoneZorvi"},
         {"muffin01", "zoneZorvi"},
         {"bol02", "zoneCochon"},
         {"muffin02", "zoneCochon"}},
        {{"muffin02", "zoneCochon"},
         {"bol02", "zoneZorvi"},
         {"bol01", "zoneCochon"},
         {"muffin01", "zoneZorvi"}},
    };
    for (const auto& order : orders) {
        Story3 app;
        app.toPage(6);
        auto& page = app.pageAs<page06_468>(6);
        for (const auto& s : order) {
            serve(app, s.item, s.zone);
            EXPECT_FALSE(page.child(s.item).visible()) << s.item << " not taken at " << s.zone;
        }
        EXPECT_TRUE(page.zorviBol && page.cochonBol && page.zorviMuffin && page.cochonMuffin);
        // The flags add up as 0 or 1, so a sum of 1 rules out both no bowl and two bowls for the
        // same character.
        EXPECT_EQ(page.bol01Zorvi + page.bol02Zorvi, 1) << "the hero drank one bowl";
        EXPECT_EQ(page.bol01Cochon + page.bol02Cochon, 1) << "the pig drank one bowl";
    }
}

TEST(Story3Page06, AnItemForACharacterWhoHadOneStaysAndCanGoToTheOther) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    serve(app, "bol01", "zoneZorvi");
    const auto before = app.mark();
    serve(app, "bol02", "zoneZorvi");
    // The refused bowl now lies on the hero's zone. These frames show that it is not taken later
    // just for resting there.
    app.frames(2);
    EXPECT_TRUE(page.child("bol02").visible()) << "the hero drank a second bowl";
    // A refused item stays where it was let go instead of going back to its start, which the next
    // carry relies on when it picks the bowl up from here.
    EXPECT_NEAR(app.centreOf(page.child("bol02")).x, app.centreOf(page.child("zoneZorvi")).x, 20);
    EXPECT_EQ(app.startsOf("boire", before), 0);
    serve(app, "bol02", "zoneCochon");
    EXPECT_FALSE(page.child("bol02").visible());
    EXPECT_TRUE(page.cochonBol && page.bol02Cochon);
    // The mark was set after the hero drank, so the single start belongs to the pig.
    EXPECT_EQ(app.startsOf("boire", before), 1);
}

TEST(Story3Page06, AnItemIsTakenUnderTheFingerAndTheLiftChangesNothing) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    auto& muffin = page.child("muffin01");
    const auto before = app.mark();
    // The slide leaves the finger down, so the checks up to the lift describe an item that is
    // still held.
    app.slide(1, app.centreOf(muffin), app.centreOf(page.child("zoneCochon")));
    EXPECT_FALSE(muffin.visible()) << "not taken while held";
    EXPECT_TRUE(page.cochonMuffin);
    EXPECT_EQ(page.child("cochonPage06").currentFrame(), 3);
    EXPECT_EQ(shownSets(page, "cochon"), std::vector<std::string>{"03"});
    app.runtime().touchUp(1, app.centreOf(page.child("zoneCochon")).x,
                          app.centreOf(page.child("zoneCochon")).y);
    app.frames(2);
    // The lift falls on the zone where the muffin was just taken. It must neither bring the muffin
    // back nor serve it again, which the single manger start below confirms.
    EXPECT_FALSE(muffin.visible());
    EXPECT_EQ(app.startsOf("manger", before), 1);
    EXPECT_EQ(app.startsOf("muffin", before), 1) << "the muffin's pick-up sound";
}

TEST(Story3Page06, AnItemOverBothZonesGoesToTheHeroFirstThenToThePig) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    const auto hero = *page.child("zoneZorvi").bounds();
    const auto pig = *page.child("zoneCochon").bounds();
    // This is the middle of the gap between the zones. With the hero's zone ending at 400 and the
    // pig's starting at 440 it would be 420, and an item wider than the gap touches both.
    const rt::Point between{(hero.x + hero.width + pig.x) / 2, hero.y + hero.height / 2};
    // The gap has to exist, or an item could be over both zones without lying across them and the
    // midpoint would mean nothing.
    ASSERT_LT(hero.x + hero.width, pig.x) << "the zones overlap each other";
    serve(app, "bol01", "zoneZorvi");
    // Below the gap between the zones, then onto both in one frame.
    const auto overBoth = [&](const char* item) {
        auto& object = page.child(item);
        const auto from = app.centreOf(object);
        app.slide(1, from, {between.x, from.y + 60}, 4);
        // The last step is a single move with no frame before the overlap check. Coming in step by
        // step could touch one zone a frame sooner and settle the question before both were
        // reached.
        app.runtime().touchMove(1, between.x, between.y);
        EXPECT_TRUE(pages::dropTest(object, page.child("zoneZorvi")) &&
                    pages::dropTest(object, page.child("zoneCochon")))
            << item << " is not over both zones";
        // The item is given out in this frame, so the lift that follows plays no part in the
        // choice.
        app.frames(1);
        app.runtime().touchUp(1, between.x, between.y);
    };
    // bol01 went to the hero; bol02 over both zones now goes to the pig.
    overBoth("bol02");
    EXPECT_TRUE(page.bol02Cochon) << "a bowl over both zones did not go to the pig";
    // muffin01 over both zones goes to the hero, who still lacks a muffin.
    overBoth("muffin01");
    EXPECT_TRUE(page.zorviMuffin);
    // The pig lacks a muffin too at this point, so this shows that an item taken at the first zone
    // is no longer offered to the second.
    EXPECT_FALSE(page.cochonMuffin) << "one muffin served both";
}

TEST(Story3Page06, TwoBowlsOnTheHerosZoneInOneFrameGiveHimTheFirst) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    const auto zone = app.centreOf(page.child("zoneZorvi"));
    auto& rt = app.runtime();
    const auto a = app.centreOf(page.child("bol01"));
    const auto b = app.centreOf(page.child("bol02"));
    rt.touchDown(1, a.x, a.y);
    rt.touchDown(2, b.x, b.y);
    // Both move onto the zone between two frames.
    rt.touchMove(1, zone.x - 20, zone.y);
    // The offsets of 20 to either side put the two bowls on the same zone next to each other, and
    // the single frame below is the first to see either of them there.
    rt.touchMove(2, zone.x + 20, zone.y);
    app.frames(1);
    EXPECT_TRUE(page.bol01Zorvi);
    EXPECT_FALSE(page.bol02Zorvi);
    EXPECT_TRUE(page.child("bol02").visible()) << "the second bowl was taken too";
    rt.touchUp(2, zone.x + 20, zone.y);
    // A refused bowl still has to drop its held size when its finger lifts.
    EXPECT_DOUBLE_EQ(page.child("bol02").scaleX(), 1);
}

TEST(Story3Page06, EatingBeforeDrinkingShowsNoEmptyBowlUntilTheEnd) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    serve(app, "muffin01", "zoneZorvi");
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 3);
    EXPECT_FALSE(page.child("bol01Vider").visible());
    serve(app, "bol02", "zoneZorvi");
    // The pose follows the latest item and not the number served, so the hero goes from frame 3
    // back to 2.
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 2) << "drinking last shows frame 2";
    EXPECT_EQ(shownSets(page, "zorvi"), std::vector<std::string>{"02"});
    // The hero ate first, so no muffin will follow his bowl, and its emptied twin has to wait for
    // the end of the page.
    EXPECT_FALSE(page.child("bol02Vider").visible()) << "an emptied bowl before the end";
    // The pig drinks first, then eats: its emptied bowl shows at once.
    serve(app, "bol01", "zoneCochon");
    EXPECT_FALSE(page.child("bol01Vider").visible());
    serve(app, "muffin02", "zoneCochon");
    // Eating after drinking is what reveals the emptied bowl, and the pig drank from bol01, so
    // that twin appears and not bol02Vider.
    EXPECT_TRUE(page.child("bol01Vider").visible()) << "the pig's emptied bowl is not shown";
    EXPECT_FALSE(page.child("bol02Vider").visible());
    // The pig's muffin was the last item to serve, so the final delay is already running and this
    // wait carries the page past its end.
    app.wait(900);
    EXPECT_TRUE(page.child("bol02Vider").visible());
}

TEST(Story3Page06, AHotspotTouchedJustBeforeItsCharacterEatsComesBackBesideTheNext) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    serve(app, "bol01", "zoneCochon");
    auto& drinking = page.child("ACTcochon02Page06");
    ASSERT_TRUE(drinking.visible());
    // The tap hides the drinking hotspot while its sound plays. The muffin then replaces the whole
    // set before that sound is over.
    app.tap(drinking);
    serve(app, "muffin01", "zoneCochon");
    EXPECT_EQ(shownSets(page, "cochon"), std::vector<std::string>{"03"});
    app.wait(1000); // the boire playback of the touch ends
    // The end of the sound shows the touched hotspot again without looking at which set is
    // current, so two sets are visible together.
    EXPECT_EQ(shownSets(page, "cochon"), (std::vector<std::string>{"02", "03"}))
        << "the touched hotspot did not come back beside the eating one";
}

TEST(Story3Page06, AHeldItemKeepsItsPoseAndOnlyTheTouchedPartGrows) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    // With exactly 36 children index 35 would also be the top, and the depth check below would
    // prove nothing.
    ASSERT_GT(page.numChildren(), 36) << "the scene leaves no clips above the drag depth 35";
    auto& bowl = page.child("bol01");
    auto& handle = bowl.child("anse");
    const auto before = app.mark();
    // The finger lands on a part inside the bowl. The depth and the pose belong to the whole bowl,
    // while the growth to 1.2 applies only to the part touched.
    app.down(handle);
    EXPECT_EQ(page.getChildIndex(bowl), 35);
    EXPECT_DOUBLE_EQ(handle.scaleX(), 1.2) << "the touched handle did not grow";
    EXPECT_DOUBLE_EQ(bowl.scaleX(), 1) << "the whole bowl grew for a touch on its handle";
    EXPECT_EQ(bowl.currentFrame(), 2);
    app.moveTo(1, app.centreOf(handle), {200, 700}, 3);
    app.up(handle);
    EXPECT_DOUBLE_EQ(handle.scaleX(), 1);
    app.frames(3);
    EXPECT_TRUE(bowl.isPlaying()) << "the held pose was undone at the release";
    // The pose keeps playing after the release, so the frame may have moved past 2 and only a
    // lower limit can be checked.
    EXPECT_GE(bowl.currentFrame(), 2);
    EXPECT_EQ(app.startsOf("bolPlateau", before), 1);
}

TEST(Story3Page06, TheEndShowsTheFinalPosesOnlyTheLastHotspotsAndEndsTheChapter) {
    Story3 app;
    app.toPage(6);
    auto& page = app.pageAs<page06_468>(6);
    const auto before = app.mark();
    serveEveryone(app);
    ASSERT_TRUE(page.timerStarWin->running());
    // The final delay has started but the narration has not moved, so the change belongs to the
    // end of the delay and not to the last item.
    EXPECT_EQ(app.narrationFrame(6), 1) << "nothing changes at the detection";
    app.wait(400);
    app.tap(page.child("ACTcheminee")); // hotspots answer during the delay
    // The hotspot is touched 400 ms into the delay, and its sound is still playing when the final
    // poses arrive. Its return is checked further down.
    EXPECT_EQ(app.startsOf("cheminee", before), 1);
    app.wait(500);
    ASSERT_TRUE(app.rewarded(6));
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    // This page ends with finChapitre in place of the star sound, so the two counts together show
    // which ending ran.
    EXPECT_EQ(app.startsOf("starWin", before), 0) << "the last page played the star sound";
    EXPECT_EQ(page.child("zorviPage06").currentFrame(), 4);
    EXPECT_EQ(page.child("cochonPage06").currentFrame(), 4);
    EXPECT_EQ(page.child("bullePage06").currentFrame(), 2);
    EXPECT_EQ(app.narrationFrame(6), 2);
    // The final set replaces the eating hotspots, and an exact list also catches an earlier set
    // left visible.
    EXPECT_EQ(shownSets(page, "zorvi"), std::vector<std::string>{"04"});
    EXPECT_EQ(shownSets(page, "cochon"), std::vector<std::string>{"04"});
    for (auto name : {"ACTplateauPage06", "bol01Vider", "bol02Vider", "ACTfeu"})
        EXPECT_TRUE(page.child(name).visible()) << name << " not shown at the end";
    app.wait(1000); // the fireplace's sound ends
    EXPECT_TRUE(page.child("ACTcheminee").visible());
    // The waits add up to 3900 ms since everyone was served, long enough for a repeated delay to
    // show as a second finChapitre.
    app.wait(2000);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1) << "the chapter ended twice";
    const auto after = app.mark();
    // The tray's hotspot is tapped after the chapter has ended, to show that the page still
    // answers touches.
    app.tap(page.child("ACTplateauPage06"));
    EXPECT_EQ(app.startsOf("bolPlateau", after), 1);
}

} // namespace
