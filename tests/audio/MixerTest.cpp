// The mixer with made-up sources: sums and volumes, loops, natural ends, stops that never
// report an end, and a full set of voices.
#include "frontend/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using audio::Mixer;

// `frames` frames of one constant value on both sides; counts its rewinds.
class Constant : public audio::SampleSource {
public:
    // The counter is optional and not owned; it must outlive the source, which a mixer may keep
    // for as long as the mixer itself lives.
    Constant(std::size_t frames, float value, int* rewinds = nullptr)
        : frames_(frames), value_(value), rewinds_(rewinds) {}
    // Gives fewer frames than asked for at the end and 0 from then on: three frames read two at a
    // time give 2, 1, 0. at_ never passes frames_, so the unsigned subtraction cannot wrap. Each
    // frame fills two floats, hence 2 * n.
    std::size_t read(float* out, std::size_t frames) override {
        const std::size_t n = std::min(frames, frames_ - at_);
        std::fill(out, out + 2 * n, value_);
        at_ += n;
        return n;
    }
    // Succeeds even for a source of no frames, so its result cannot tell a mixer that another pass
    // would be empty.
    bool rewind() override {
        at_ = 0;
        if (rewinds_)
            ++*rewinds_;
        return true;
    }

private:
    std::size_t frames_;
    std::size_t at_ = 0;
    float value_;
    int* rewinds_;
};

std::unique_ptr<audio::SampleSource> constant(std::size_t frames, float value,
                                              int* rewinds = nullptr) {
    return std::make_unique<Constant>(frames, value, rewinds);
}

// Left channel of each mixed frame.
std::vector<float> mixFrames(Mixer& mixer, std::size_t frames) {
    // Filled with a value beyond full scale, so a sample that the mixer leaves unwritten cannot
    // pass for silence; silent frames must be written as 0.
    std::vector<float> out(2 * frames, 99.0f);
    mixer.mix(out.data(), frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "left and right differ at frame " << i;
        left.push_back(out[2 * i]);
    }
    return left;
}

// Taking the ends also removes them from the mixer, so a second call reports only newer ones. The
// sources handed back are destroyed when this returns.
std::vector<int> ended(Mixer& mixer) {
    std::vector<int> ids;
    std::vector<std::unique_ptr<audio::SampleSource>> retired;
    mixer.takeEnded(ids, retired);
    return ids;
}

TEST(Mixer, OverlappingPlaybacksAddUpWithTheirVolumes) {
    // Eight voices, mixed in chunks of four frames, so the eight frames asked for below span two
    // chunks.
    Mixer mixer(8, 4);
    ASSERT_TRUE(mixer.add(1, constant(6, 0.5f), 0, 1.0f));
    ASSERT_TRUE(mixer.add(2, constant(3, 0.5f), 0, 0.25f));
    // Both sound for three frames: 0.5 * 1.0 + 0.5 * 0.25 = 0.625. Then the first plays on alone
    // at 0.5 for three more, and the last two frames are silence.
    EXPECT_EQ(mixFrames(mixer, 8),
              (std::vector<float>{0.625f, 0.625f, 0.625f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(ended(mixer), (std::vector<int>{2, 1})) << "ends in the order they happened";
    EXPECT_EQ(mixer.playing(), 0u);
}

TEST(Mixer, VolumeChangesApplyFromTheNextBuffer) {
    Mixer mixer(8, 4);
    mixer.add(1, constant(100, 0.5f), 0, 1.0f);
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<float>{0.5f, 0.5f}));
    mixer.setVolume(1, 0.0f);
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<float>{0.0f, 0.0f})) << "volume 0 is silent";
    mixer.setVolume(1, 0.5f);
    // The sound went on advancing while silent and is still playing: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<float>{0.25f}));
}

TEST(Mixer, TheSumIsClampedToFullScale) {
    Mixer mixer(8, 4);
    mixer.add(1, constant(4, 0.75f), 0, 1.0f);
    mixer.add(2, constant(4, 0.75f), 0, 1.0f);
    // 0.75 + 0.75 would be 1.5, which is cut to 1.0.
    EXPECT_EQ(mixFrames(mixer, 1), (std::vector<float>{1.0f}));
}

TEST(Mixer, LoopsPlayTheSoundAgainThatManyTimes) {
    struct Case {
        int loops;
        std::size_t expectedFrames;
        int expectedRewinds;
    };
    // loops counts the passes after the first, so a sound of three frames gives 3 * (loops + 1):
    // with 4 loops that is 15 frames and 4 rewinds.
    for (const Case c : {Case{0, 3, 0}, Case{1, 6, 1}, Case{4, 15, 4}}) {
        Mixer mixer(8, 2); // chunks smaller than the sound: loops fall mid-buffer
        int rewinds = 0;
        mixer.add(7, constant(3, 0.5f, &rewinds), c.loops, 1.0f);
        // 20 frames outlast the longest case of 15, so each playback reaches its end within this
        // one call.
        const auto left = mixFrames(mixer, 20);
        const auto sounding = static_cast<std::size_t>(std::count(left.begin(), left.end(), 0.5f));
        EXPECT_EQ(sounding, c.expectedFrames) << "with " << c.loops << " loops";
        EXPECT_EQ(rewinds, c.expectedRewinds) << "with " << c.loops << " loops";
        EXPECT_EQ(ended(mixer), std::vector<int>{7}) << "with " << c.loops << " loops";
    }
}

TEST(Mixer, AnEndlessLoopOfNothingEndsInsteadOfSpinning) {
    Mixer mixer(8, 4);
    // Each rewind succeeds and each read gives 0 frames, so the mixer has to notice the empty pass
    // itself; counting down the loops would hold up mix() for about two billion rounds.
    mixer.add(3, constant(0, 0.5f), 2147483647, 1.0f);
    mixFrames(mixer, 4);
    EXPECT_EQ(ended(mixer), std::vector<int>{3});
}

TEST(Mixer, AStoppedPlaybackNeverReportsAnEnd) {
    Mixer mixer(8, 4);
    mixer.add(1, constant(2, 0.5f), 0, 1.0f);
    mixer.add(2, constant(100, 0.5f), 0, 1.0f);
    mixer.add(3, constant(2, 0.5f), 0, 1.0f);
    mixer.stop(2);
    mixFrames(mixer, 4); // 1 and 3 end here, 3's end not yet taken
    mixer.stop(3);       // stopped after its end, before the app heard of it
    mixer.stop(42);      // unknown playback: nothing
    EXPECT_EQ(ended(mixer), std::vector<int>{1});
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(Mixer, StopAllSilencesEverythingAndForgetsPendingEnds) {
    Mixer mixer(8, 4);
    mixer.add(1, constant(1, 0.5f), 0, 1.0f);
    mixer.add(2, constant(100, 0.5f), 0, 1.0f);
    // The first sound ends here and its end stays pending, while the second is still sounding;
    // stopAll() has to deal with both.
    mixFrames(mixer, 2);
    mixer.stopAll();
    EXPECT_TRUE(ended(mixer).empty());
    EXPECT_EQ(mixFrames(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    // Starting again works as usual.
    mixer.add(3, constant(1, 0.5f), 0, 1.0f);
    mixFrames(mixer, 2);
    EXPECT_EQ(ended(mixer), std::vector<int>{3});
}

TEST(Mixer, AFullSetOfVoicesRefusesTheNextStart) {
    Mixer mixer(2, 4);
    EXPECT_TRUE(mixer.add(1, constant(100, 0.1f), 0, 1.0f));
    EXPECT_TRUE(mixer.add(2, constant(100, 0.1f), 0, 1.0f));
    // The newcomer is refused; no voice already playing is dropped to make room.
    EXPECT_FALSE(mixer.add(3, constant(100, 0.1f), 0, 1.0f));
    mixer.stop(1);
    EXPECT_TRUE(mixer.add(4, constant(100, 0.1f), 0, 1.0f)) << "a stop frees its voice";
}

TEST(Mixer, FinishedSourcesAreHandedBackToBeFreedOutsideTheAudioThread) {
    Mixer mixer(4, 4);
    mixer.add(1, constant(1, 0.5f), 0, 1.0f);
    mixer.add(2, constant(100, 0.5f), 0, 1.0f);
    mixFrames(mixer, 4);
    mixer.stop(2);
    std::vector<int> ids;
    std::vector<std::unique_ptr<audio::SampleSource>> retired;
    mixer.takeEnded(ids, retired);
    // One source ended by itself and one was stopped. A stop reports no end, but its source still
    // comes back this way.
    EXPECT_EQ(retired.size(), 2u);
}

} // namespace
