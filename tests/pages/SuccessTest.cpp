// The success check's place in a frame, the success delay that is never restarted, and the
// delay-end stage.
#include "FixturePage.h"

#include "pages/DropTest.h"
#include "pages/Success.h"

namespace {

using pagetest::FixturePage;
using pagetest::FixtureRun;

// A hover test on a over the zone counts 1; a check reads the count. Which frame sees it?
TEST(SuccessCheck, SeesATestSubscribedBeforeItInTheSameFrameAndOneAfterItAtTheNext) {
    for (bool testFirst : {true, false}) {
        int count = 0;
        std::int64_t hitFrame = -1, seenFrame = -1;
        // Stays null until run is fully constructed, so a callback that fires during construction
        // records -1 instead of reaching into an unfinished object.
        FixtureRun* current = nullptr;
        FixtureRun run([&](FixturePage& page) {
            auto frameNow = [&] { return current ? current->runtime().frameCount() : -1; };
            auto& test = page.make<pages::HoverTest>(page, page.child("a"), page.child("zone"),
                                                     [&, frameNow] {
                                                         ++count;
                                                         hitFrame = frameNow();
                                                     });
            // frameNow is captured by copy because it is a local of this set-up function, while
            // the callback runs long after the function has returned. The counters live outside
            // run and may be captured by reference.
            page.onFirstCheck = [&, frameNow] {
                // The seenFrame test keeps the first frame that saw the hit; later checks still
                // find count at 1 and would overwrite it.
                if (count == 1 && seenFrame < 0)
                    seenFrame = frameNow();
            };
            // Handlers of one frame run in the order they subscribed, so this order alone decides
            // the result. If the check runs first, it has already read a count of 0 when the test
            // hits, and it sees the 1 a frame later.
            if (testFirst)
                test.subscribe();
            page.subscribeTick(&FixturePage::firstCheck);
            if (!testFirst)
                test.subscribe();
        });
        current = &run;
        run.frames(2);
        run.on("a").setPosition(620, 120);
        run.frames(3);
        ASSERT_GE(hitFrame, 0);
        EXPECT_EQ(seenFrame - hitFrame, testFirst ? 0 : 1)
            << (testFirst ? "a test subscribed before the check" : "a test subscribed after it");
        EXPECT_EQ(count, 1) << "the hover test acted more than once";
    }
}

TEST(SuccessDelay, StartingItAgainWhileItRunsNeitherRestartsNorDoublesIt) {
    std::shared_ptr<rt::Timer> delay;
    FixtureRun run([&delay](FixturePage&) { delay = pages::createSuccessDelay(800); });
    auto& page = run.page();
    const auto start = run.runtime().nowUs();
    pages::startSuccessDelay(*delay, &page, &FixturePage::delayEnd);
    run.wait(500);
    pages::startSuccessDelay(*delay, &page, &FixturePage::delayEnd);
    // One millisecond short of 800 counted from the first start. Had the second start at 500
    // restarted the delay, it would end at 1300 and the check at exactly 800 would still find 0.
    run.runtime().advanceTo(start + 799000);
    EXPECT_EQ(page.delayEnds, 0);
    run.runtime().advanceTo(start + 800000);
    EXPECT_EQ(page.delayEnds, 1) << "the delay was restarted or its end subscribed twice";
    // Long enough for a restarted or second run of the delay to end as well, so a count still at 1
    // rules out both.
    run.wait(2000);
    EXPECT_EQ(page.delayEnds, 1);
    pages::startSuccessDelay(*delay, &page, &FixturePage::delayEnd);
    run.wait(800);
    EXPECT_EQ(page.delayEnds, 2) << "an ended delay started again did not run once more";
}

TEST(SuccessSequence, TheRewardPlaysBothStarsTheSoundAndTheArrowHint) {
    for (auto sound : {pages::SuccessSound::starWin, pages::SuccessSound::finChapitre}) {
        FixtureRun run(nullptr);
        auto& page = run.page();
        EXPECT_EQ(page.child("starWin").currentFrame(), 1);
        EXPECT_EQ(page.child("next_arrow_indication").currentFrame(), 1);
        const auto before = run.mark();
        pages::rewardPage(page, sound);
        EXPECT_EQ(page.child("starWin").currentFrame(), 2);
        EXPECT_EQ(page.child("starWin2").currentFrame(), 2);
        EXPECT_EQ(page.child("next_arrow_indication").currentLabel(), "arrow_indication");
        // Only the sound depends on the argument: both star clips and the arrow move in either
        // case, and the other success sound must stay silent.
        const bool end = sound == pages::SuccessSound::finChapitre;
        EXPECT_EQ(run.startsOf("finChapitre", before), end ? 1 : 0);
        EXPECT_EQ(run.startsOf("starWin", before), end ? 0 : 1);
        run.frames(30);
        EXPECT_EQ(page.child("starWin").currentFrame(), 1) << "the star burst did not end";
        EXPECT_FALSE(page.child("next_arrow_indication").isPlaying()) << "the arrow never stops";
    }
}

} // namespace
