// The one-time sound cue on a story page: it reads its flag once per frame, plays at the first
// frame that finds it set, and never again in the visit.
#include "Story2Harness.h"

#include "audio/soundZorviV05.h"
#include "pages/OneTimeSoundCue.h"

namespace {

using namespace story2test;

TEST(OneTimeSoundCue, AFlagSetAndClearedBetweenTwoFramesDoesNotFireIt) {
    Story2 app;
    bool held = false;
    pages::OneTimeSoundCue cue(app.page(1), held, CATALOGUE_SOUND(pousser));
    cue.subscribe();
    const auto before = app.mark();
    app.frames(2);
    held = true;
    held = false;
    app.frames(2);
    EXPECT_EQ(app.startsOf("pousser", before), 0) << "a flag never seen set fired the cue";
    EXPECT_TRUE(cue.armed());

    held = true;
    EXPECT_EQ(app.startsOf("pousser", before), 0) << "the cue played outside a frame";
    app.frames(1);
    EXPECT_EQ(app.startsOf("pousser", before), 1);
    EXPECT_FALSE(cue.armed());
    held = false;
    app.frames(1);
    held = true;
    app.frames(3);
    EXPECT_EQ(app.startsOf("pousser", before), 1) << "the cue fired twice in one visit";
}

TEST(OneTimeSoundCue, ACueWhoseFlagNeverBecomesTrueStaysArmedAndSilent) {
    Story2 app;
    bool never = false;
    pages::OneTimeSoundCue cue(app.page(1), never, CATALOGUE_SOUND(rouler));
    cue.subscribe();
    const auto before = app.mark();
    app.wait(3000);
    EXPECT_TRUE(cue.armed());
    EXPECT_FALSE(cue.fired());
    EXPECT_EQ(app.startsOf("rouler", before), 0);
    cue.check(); // a page's own check, run while the flag is false
    EXPECT_TRUE(cue.armed());
}

} // namespace
