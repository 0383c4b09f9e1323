// The real decoder on MP3s made at test time: exact gapless lengths, what a playback decodes,
// starting part-way in, and files that cannot be read.
#include "ToneFiles.h"

#include "frontend/audio/Mp3Decoder.h"
#include "frontend/audio/Mp3Length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

using audio_test::makeTone;
using audio_test::Tone;

// Binary mode and stream buffer iterators keep every byte, whitespace included. A file that cannot
// be opened gives an empty buffer and no error here, so the failure shows up only when the decoder
// refuses it.
audio::Mp3Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
}

// Frames decoded until the end, and the loudest sample seen.
struct Decoded {
    long long frames = 0;
    float peak = 0;
    bool sidesEqual = true;
};

// Reads from the decoder's current position and leaves it at the end, so a caller must rewind or
// seek before decoding again. With nothing to decode, frames and peak stay 0 and sidesEqual stays
// true.
Decoded decodeAll(audio::Mp3Decoder& decoder) {
    Decoded d;
    std::vector<float> buffer(2 * 1000);
    // Only a read of 0 frames ends the loop; a short read just makes a smaller round.
    while (std::size_t n = decoder.read(buffer.data(), 1000)) {
        for (std::size_t i = 0; i < n; ++i) {
            d.peak = std::max({d.peak, std::abs(buffer[2 * i]), std::abs(buffer[2 * i + 1])});
            d.sidesEqual = d.sidesEqual && buffer[2 * i] == buffer[2 * i + 1];
        }
        d.frames += static_cast<long long>(n);
    }
    return d;
}

TEST(Mp3Length, TaggedFilesGiveTheEncodedLengthExactly) {
    struct Case {
        const char* name;
        Tone tone;
    };
    const Case cases[] = {
        {"cbr-44k-stereo", {1.5, 44100, 2, "-b 128"}},
        {"cbr-22k-mono", {0.7, 22050, 1, "-b 64"}},
        {"vbr-48k-stereo", {2.25, 48000, 2, "-V2"}},
    };
    for (const Case& c : cases) {
        std::string whyFile;
        const auto file = makeTone(c.name, c.tone, &whyFile);
        // Skipping returns from the whole test, so one tone that cannot be made also leaves out
        // the cases after it.
        if (!file)
            GTEST_SKIP() << whyFile;
        const auto us = audio::mp3DurationUs(*file);
        ASSERT_TRUE(us) << c.name << " could not be measured";
        // The margin is 1000 µs, or 1 ms. A single MP3 frame of 1152 samples at 44100 Hz lasts
        // about 26 ms, so even one frame of padding counted in would fail.
        EXPECT_NEAR(static_cast<double>(*us), c.tone.seconds * 1e6, 1000)
            << c.name << ": the length must be the encoded length, without encoder padding";
    }
}

// Without a tag the decoder plays the encoder's padding too: the length must say so, and
// must not be the guess from the first frame's bitrate (which can be ten times too long).
TEST(Mp3Length, UntaggedVbrIsScannedToWhatTheDecoderPlays) {
    const Tone tone{1.5, 44100, 2, "-t -V2"};
    std::string whyFile;
    const auto file = makeTone("vbr-untagged", tone, &whyFile);
    if (!file)
        GTEST_SKIP() << whyFile;
    const auto us = audio::mp3DurationUs(*file);
    ASSERT_TRUE(us);
    std::string why;
    auto decoder = audio::Mp3Decoder::open(readBytes(*file), 44100, &why);
    ASSERT_TRUE(decoder) << why;
    const long long played = decodeAll(*decoder).frames;
    // Turns the frames played into microseconds: 66150 frames at 44100 Hz are 1,500,000. The
    // margin of 100 µs is little more than four frames, so the scan must agree closely with the
    // decoder.
    EXPECT_NEAR(static_cast<double>(*us), static_cast<double>(played) * 1e6 / 44100, 100);
    // Wider, at a tenth of a second, because the padding is part of this length; a guess several
    // times too long still falls outside.
    EXPECT_NEAR(static_cast<double>(*us), 1.5e6, 100'000) << "not a bitrate guess";
}

TEST(Mp3Length, UnreadableFilesHaveNoLength) {
    const auto dir = audio_test::scratchDir();
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // file is measured. The next line leaves an empty file in the same way, and missing.mp3 is not
    // created here.
    std::ofstream(dir / "text.mp3") << "this is not an mp3\n";
    std::ofstream(dir / "empty.mp3");
    for (const char* name : {"missing.mp3", "text.mp3", "empty.mp3"})
        EXPECT_FALSE(audio::mp3DurationUs(dir / name)) << name << " was given a length";
}

TEST(Mp3Decoder, PlaysTheWholeToneAtTheDeviceRate) {
    struct Case {
        const char* name;
        Tone tone;
        bool mono;
    };
    const Case cases[] = {
        {"cbr-44k-stereo", {1.5, 44100, 2, "-b 128"}, false},
        {"cbr-22k-mono", {0.7, 22050, 1, "-b 64"}, true}, // resampled, both sides the same
    };
    for (const Case& c : cases) {
        std::string whyFile;
        const auto file = makeTone(c.name, c.tone, &whyFile);
        if (!file)
            GTEST_SKIP() << whyFile;
        std::string why;
        auto decoder = audio::Mp3Decoder::open(readBytes(*file), 44100, &why);
        ASSERT_TRUE(decoder) << c.name << ": " << why;
        // Reports the rate of the file itself, even though the frames come out at the 44100 Hz
        // asked for.
        EXPECT_EQ(decoder->nativeRate(), c.tone.rate);
        const Decoded d = decodeAll(*decoder);
        // Frames are counted at the device rate: 0.7 s recorded at 22050 Hz is 15435 frames in the
        // file but 30870 here. The margin of two leaves room for rounding.
        EXPECT_NEAR(static_cast<double>(d.frames), c.tone.seconds * 44100, 2) << c.name;
        // MP3 coding is lossy and shifts the peak a little, so the margin is wide, yet halved or
        // doubled loudness still fails.
        EXPECT_NEAR(d.peak, 0.5, 0.08) << c.name << ": the tone's loudness did not come through";
        if (c.mono) {
            EXPECT_TRUE(d.sidesEqual)
                << c.name << ": a mono file must sound the same on both sides";
        }
    }
}

TEST(Mp3Decoder, StartsPartWayInAndLoopsBackThere) {
    const Tone tone{1.5, 44100, 2, "-b 128"};
    std::string whyFile;
    const auto file = makeTone("cbr-44k-stereo", tone, &whyFile);
    if (!file)
        GTEST_SKIP() << whyFile;
    auto decoder = audio::Mp3Decoder::open(readBytes(*file), 44100, nullptr);
    ASSERT_TRUE(decoder);
    decoder->seekMs(1000);
    // Of 1.5 s, the part after 1000 ms is left: 0.5 s, or 22050 frames.
    EXPECT_NEAR(static_cast<double>(decodeAll(*decoder).frames), 0.5 * 44100, 2);
    // The decoder stands at its end here, so the second count proves that rewind() moved it, and
    // to the offset rather than to frame 0, which would give 66150 frames.
    ASSERT_TRUE(decoder->rewind());
    EXPECT_NEAR(static_cast<double>(decodeAll(*decoder).frames), 0.5 * 44100, 2)
        << "a loop must go back to the start offset";
    decoder->seekMs(5000); // past the end: an empty playback
    EXPECT_EQ(decodeAll(*decoder).frames, 0);
}

TEST(Mp3Decoder, RefusesWhatIsNoMp3) {
    // Nothing at all, a text shorter than a frame, and a block long enough for frames but all
    // zeros, which cannot contain the run of set bits that opens an MP3 frame.
    const std::vector<std::vector<unsigned char>> inputs = {
        {}, {'h', 'e', 'l', 'l', 'o'}, std::vector<unsigned char>(4096, 0)};
    for (const auto& bytes : inputs) {
        // Made anew for each input, so a reason left from the one before cannot satisfy the check
        // below.
        std::string why;
        auto decoder = audio::Mp3Decoder::open(
            std::make_shared<const std::vector<unsigned char>>(bytes), 44100, &why);
        EXPECT_FALSE(decoder) << bytes.size() << " bytes were taken for an MP3";
        EXPECT_FALSE(why.empty()) << "no reason given for " << bytes.size() << " bytes";
    }
}

} // namespace
