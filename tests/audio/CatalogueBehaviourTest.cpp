// The catalogue in a running runtime with a recording sound device: loading at first use,
// overlapping playbacks, stops, end notices, stop every sound, music layers and reset().
#include "RecordingAudio.h"

#include "audio/soundZorvi.h"
#include "audio/soundZorviV05.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using audio_test::RecordingAudio;

// Checks the sound catalogue against a device that records loads, starts and stops instead of
// being listened to. The fixture gives each test a cleared catalogue and a new runtime; the tests
// then start sounds, move the clock by hand and compare the device's records and the end notices
// with what is expected. The catalogue's fields are shared by the whole process, which is why
// clearing them frames every test. Times are in microseconds, and this constant is one second.
constexpr std::int64_t second = 1'000'000;

// Something that waits for a playback's end, as a page's sound hotspot does.
struct Waiter {
    std::string name;
    // Points to a log owned by the test, so several waiters can write to one list and their order
    // can be checked.
    std::vector<std::string>* log;
    // Writes the name and the clock reading, as in "first told at 1000000" for an end after one
    // second, so a single comparison covers who was told, when and in what order.
    void ended(rt::Event&) { log->push_back(name + " told at " + std::to_string(now())); }
    static std::int64_t now() { return rt::Runtime::current().nowUs(); }
};

// Holds the device and the runtime that uses it. `audio` is declared before `runtime` because the
// runtime is given a pointer to it and must be destroyed first.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        // Channels and volumes left by an earlier test would otherwise show up as already set in
        // this one.
        soundZorviV05::reset();
        rt::RuntimeOptions options;
        options.assetsDir = "/book";
        options.audio = &audio;
        runtime = std::make_unique<rt::Runtime>(options);
    }
    ~CatalogueTest() override {
        runtime.reset();
        // Clears the shared fields once more, so that nothing from this test remains for code that
        // runs after the fixture is gone.
        soundZorviV05::reset();
    }

    // Asks the current runtime for the full path, so expected paths follow its assets directory
    // and a runtime must exist when this is called.
    static std::string resolved(const soundZorviV05::Entry& entry) {
        return rt::Runtime::current().resolveAsset(soundZorviV05::pathOf(entry)).string();
    }

    RecordingAudio audio;
    std::unique_ptr<rt::Runtime> runtime;
};

TEST_F(CatalogueTest, NothingIsRequestedBeforeTheFirstUse) {
    EXPECT_TRUE(audio.loads.empty());
    EXPECT_FALSE(soundZorviV05::loaded());
    // Walking the entries is not a use of the sounds: the channel fields are read directly and no
    // start or stop is called.
    for (const auto& entry : soundZorviV05::entries())
        EXPECT_EQ(*entry.channel, nullptr) << "stop" << entry.name << " is set before any start";
}

TEST_F(CatalogueTest, FirstUseRequestsEveryFileOnceInCatalogueOrder) {
    soundZorviV05::playjingle();
    const auto entries = soundZorviV05::entries();
    // An assertion and not an expectation, because the loop below indexes both lists and must not
    // run past the shorter one.
    ASSERT_EQ(audio.loads.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(audio.loads[i], resolved(entries[i]));

    // Later starts of any sound open nothing more.
    soundZorviV05::playjingle();
    // A sound that has not been started before, to show that the first start loaded the whole
    // catalogue and not just its own file.
    soundZorviV05::playonglets();
    soundZorviV05::stop(soundZorviV05::stopjingle);
    EXPECT_EQ(audio.loads.size(), entries.size());
}

TEST_F(CatalogueTest, StoppingAnUnsetFieldLoadsTheCatalogueAndDoesNothingElse) {
    soundZorviV05::stop(soundZorviV05::stopnoel01);
    // Stopping counts as a first use: the files are requested even though there is no channel to
    // stop.
    EXPECT_EQ(audio.loads.size(), soundZorviV05::entries().size());
    EXPECT_TRUE(audio.starts.empty());
    EXPECT_TRUE(audio.stops.empty());
    EXPECT_EQ(soundZorviV05::stopnoel01, nullptr);
}

// Every start function starts its own entry's file and fills its own channel field.
TEST_F(CatalogueTest, EachStartFunctionPlaysItsOwnSound) {
    for (const auto& entry : soundZorviV05::entries()) {
        // The number of starts so far is also the index that the next start will have, so it is
        // used below to look up the new record.
        const std::size_t before = audio.starts.size();
        entry.play();
        ASSERT_EQ(audio.starts.size(), before + 1) << "play" << entry.name << " started nothing";
        EXPECT_EQ(audio.pathOfStart(before), resolved(entry))
            << "play" << entry.name << " started another sound";
        // Stops the test before the dereferences that follow if the start left its field empty.
        ASSERT_NE(*entry.channel, nullptr) << "stop" << entry.name << " not set by its start";
        EXPECT_EQ((*entry.channel)->path(), soundZorviV05::pathOf(entry));
        EXPECT_TRUE((*entry.channel)->playing());
    }
}

TEST_F(CatalogueTest, OrdinarySoundsPlayOnceFromTheStartAtFullVolume) {
    soundZorviV05::playstarWin();
    ASSERT_EQ(audio.starts.size(), 1u);
    const auto& start = audio.starts[0];
    EXPECT_EQ(start.startMs, 0);
    // Zero loops means no repeats after the first pass, so the sound is heard once.
    EXPECT_EQ(start.loops, 0);
    EXPECT_EQ(audio.volumeOf[start.playback], 1.0);
}

TEST_F(CatalogueTest, MusicLayersLoopForeverAtVolumeZero) {
    void (*const starts[])() = {&soundZorviV05::playnoel01, &soundZorviV05::playnoel02,
                                &soundZorviV05::playnoel03, &soundZorviV05::playnoel04,
                                &soundZorviV05::playnoel05};
    // Paired with `starts` by position: index 2 holds the start function and the channel field of
    // the same layer. Both lists must keep the same order.
    std::shared_ptr<rt::SoundChannel>* fields[] = {
        &soundZorviV05::stopnoel01, &soundZorviV05::stopnoel02, &soundZorviV05::stopnoel03,
        &soundZorviV05::stopnoel04, &soundZorviV05::stopnoel05};
    for (int i = 0; i < 5; ++i) {
        starts[i]();
        const auto& start = audio.starts.back();
        // This is the largest 32-bit signed integer, so the repeat count is as high as that type
        // allows.
        EXPECT_EQ(start.loops, 2147483647) << "layer " << i + 1;
        EXPECT_EQ(start.startMs, 0) << "layer " << i + 1;
        EXPECT_EQ(audio.volumeOf[start.playback], 0.0) << "layer " << i + 1 << " is audible";
        ASSERT_NE(*fields[i], nullptr);
        EXPECT_EQ((*fields[i])->volume(), 0.0);
    }
    // Still going after an hour: it loops for as long as the app runs.
    runtime->advanceTo(3600 * second);
    EXPECT_TRUE(soundZorviV05::stopnoel03->playing());
}

TEST_F(CatalogueTest, LayerVolumeSettingsAreZeroOnceLoaded) {
    soundZorviV05::volumenoel02 = 0.5; // whatever happened before, loading sets them to 0
    // The fixture has just reset the catalogue, so this call does load, and the 0.5 set above must
    // be overwritten by it.
    soundZorviV05::load();
    for (double v :
         {soundZorviV05::volumenoel01, soundZorviV05::volumenoel02, soundZorviV05::volumenoel03,
          soundZorviV05::volumenoel04, soundZorviV05::volumenoel05})
        EXPECT_EQ(v, 0.0);
}

// The first playback starts at 0 and the second at 250,000, while the first is still going. Left
// alone they would end at 1,000,000 and 1,250,000. Stopping through the field must remove the
// second end and leave the first where it was.
TEST_F(CatalogueTest, OverlappingStartsAndStopOfTheLatestOnly) {
    std::vector<std::string> log;
    Waiter first{"first", &log}, second_{"second", &log};

    soundZorviV05::playonglets();
    // A copy of the shared pointer, needed because the next start puts another channel in the
    // field and the earlier playback could then no longer be reached through it.
    auto earlier = soundZorviV05::stoponglets;
    earlier->subscribe(rt::EventType::SoundComplete, &first, &Waiter::ended);
    runtime->advanceTo(second / 4);
    soundZorviV05::playonglets();
    auto latest = soundZorviV05::stoponglets;
    latest->subscribe(rt::EventType::SoundComplete, &second_, &Waiter::ended);

    ASSERT_NE(earlier, latest) << "a new start must give a new channel";
    EXPECT_TRUE(earlier->playing()) << "a new start stopped the earlier playback";
    EXPECT_TRUE(latest->playing());

    soundZorviV05::stop(soundZorviV05::stoponglets);
    // Comparing the whole list shows both that the second playback was stopped and that nothing
    // else was.
    EXPECT_EQ(audio.stops, std::vector<int>{audio.starts[1].playback})
        << "stopping the field must stop the latest playback only";
    EXPECT_FALSE(latest->playing());
    EXPECT_TRUE(earlier->playing());

    // Well past both natural ends, so a notice wrongly sent for the stopped playback would be in
    // the log by now.
    runtime->advanceTo(3 * second);
    EXPECT_EQ(log, std::vector<std::string>{"first told at 1000000"})
        << "the first playback must end on its own, the stopped one never";

    // Stopping again, through the field or the channel, does nothing.
    soundZorviV05::stop(soundZorviV05::stoponglets);
    earlier->stop();
    // The count stays at one: the first call met a channel already stopped, and the second a
    // playback that had ended by itself.
    EXPECT_EQ(audio.stops.size(), 1u);
}

// The first laugh runs from 0 to 1,000,000. The second, and the other sound, start at 500,000 and
// end at 1,500,000. Each waiter is subscribed to the channel its own start has just put in the
// field, so the overlap must not mix up the notices, and the two that fall together are expected
// in the order of their starts.
TEST_F(CatalogueTest, EachWaiterIsToldOfItsOwnPlayback) {
    std::vector<std::string> log;
    Waiter a{"a", &log}, b{"b", &log}, c{"c", &log};

    soundZorviV05::playzorviRire();
    soundZorviV05::stopzorviRire->subscribe(rt::EventType::SoundComplete, &a, &Waiter::ended);
    runtime->advanceTo(second / 2);
    soundZorviV05::playzorviRire();
    soundZorviV05::stopzorviRire->subscribe(rt::EventType::SoundComplete, &b, &Waiter::ended);
    // Another sound's playback ends by itself and tells only its own waiter.
    soundZorviV05::playlapinRire();
    soundZorviV05::stoplapinRire->subscribe(rt::EventType::SoundComplete, &c, &Waiter::ended);

    runtime->advanceTo(5 * second);
    EXPECT_EQ(log, (std::vector<std::string>{"a told at 1000000", "b told at 1500000",
                                             "c told at 1500000"}));
}

TEST_F(CatalogueTest, StopEverySoundSilencesEveryEnd) {
    std::vector<std::string> log;
    Waiter a{"jingle", &log}, b{"tab", &log}, c{"layer", &log};
    soundZorviV05::playjingle();
    soundZorviV05::stopjingle->subscribe(rt::EventType::SoundComplete, &a, &Waiter::ended);
    soundZorviV05::playonglets();
    soundZorviV05::stoponglets->subscribe(rt::EventType::SoundComplete, &b, &Waiter::ended);
    soundZorviV05::playnoel01();
    soundZorviV05::stopnoel01->subscribe(rt::EventType::SoundComplete, &c, &Waiter::ended);
    // Kept to check later that the field still holds this very channel and not a new or empty one.
    auto jingle = soundZorviV05::stopjingle;

    rt::stopAllSounds();
    // The device records a stop of everything apart from single stops, which is why `audio.stops`
    // can still be expected empty further down.
    EXPECT_EQ(audio.stopAlls, 1);
    runtime->advanceTo(10 * second);
    // The message is built only if the check fails, so `front()` is not called on an empty log.
    EXPECT_TRUE(log.empty()) << "a stopped playback reported its end: " << log.front();

    // The fields keep the stopped channels; stopping them again does nothing.
    EXPECT_EQ(soundZorviV05::stopjingle, jingle);
    EXPECT_FALSE(jingle->playing());
    soundZorviV05::stop(soundZorviV05::stopjingle);
    soundZorviV05::stop(soundZorviV05::stopnoel01);
    EXPECT_TRUE(audio.stops.empty());

    // A new start works as usual.
    soundZorviV05::playjingle();
    soundZorviV05::stopjingle->subscribe(rt::EventType::SoundComplete, &a, &Waiter::ended);
    runtime->advanceTo(12 * second);
    // The clock stood at 10 seconds when the sound was started again, so a one-second playback
    // ends at 11,000,000. The earlier playback adds no entry of its own.
    EXPECT_EQ(log, std::vector<std::string>{"jingle told at 11000000"});
}

TEST_F(CatalogueTest, AnUnreadableSoundStillGivesAChannelThatEnds) {
    struct Unreadable : RecordingAudio {
        // Records the request as usual but answers -1, which makes every load on this device a
        // failed one.
        int load(const std::string& path) override {
            RecordingAudio::load(path);
            return -1;
        }
    } broken;
    // The fixture's runtime uses the working device, so it is removed and the catalogue cleared
    // before a runtime with the failing device is built.
    runtime.reset();
    soundZorviV05::reset();
    rt::RuntimeOptions options;
    options.audio = &broken;
    runtime = std::make_unique<rt::Runtime>(options);

    std::vector<std::string> log;
    Waiter w{"hotspot", &log};
    soundZorviV05::playporte();
    ASSERT_NE(soundZorviV05::stopporte, nullptr) << "callers need a channel to wait on";
    soundZorviV05::stopporte->subscribe(rt::EventType::SoundComplete, &w, &Waiter::ended);
    runtime->advanceTo(second);
    // Counts the notice without fixing its time: it has to arrive within the first second.
    EXPECT_EQ(log.size(), 1u) << "a silent playback must still end";
    // Nothing reached the device, so the end notice must come from the runtime's side and not from
    // a real playback.
    EXPECT_TRUE(broken.starts.empty());
}

// Fills a channel, a music layer, the dialog's separate copy and a volume, then expects one call
// to `reset()` to clear them all, including the fields of `soundZorvi`.
TEST_F(CatalogueTest, ResetReturnsToTheLaunchState) {
    soundZorviV05::playjingle();
    soundZorviV05::playnoel02();
    soundZorvi::playonglets();
    soundZorviV05::volumenoel04 = 0.7;
    soundZorviV05::reset();

    EXPECT_FALSE(soundZorviV05::loaded());
    for (const auto& entry : soundZorviV05::entries()) {
        EXPECT_EQ(*entry.channel, nullptr) << "stop" << entry.name << " survived reset()";
        // The loaded sounds must go as well as the channels; a sound kept from the old runtime
        // would prevent the new one from being asked for the file.
        EXPECT_EQ(soundZorviV05::soundOf(entry), nullptr);
    }
    EXPECT_EQ(soundZorviV05::volumenoel04, 0.0);
    EXPECT_EQ(soundZorvi::stoponglets, nullptr);

    // A new runtime in the same process: the first use requests every file again, from it.
    runtime.reset();
    RecordingAudio fresh;
    rt::RuntimeOptions options;
    options.assetsDir = "/other";
    options.audio = &fresh;
    runtime = std::make_unique<rt::Runtime>(options);
    soundZorviV05::playjingle();
    EXPECT_EQ(fresh.loads.size(), soundZorviV05::entries().size());
    EXPECT_EQ(fresh.starts.size(), 1u);
    soundZorvi::playonglets();
    // The dialog's copy loads after the book's catalogue, so its request is the last in the list.
    // The "/other" prefix shows that the path was worked out by the new runtime.
    EXPECT_EQ(fresh.loads.back(), "/other/AS/soundAS/MAIN/onglets.mp3");
}

TEST_F(CatalogueTest, QuitDialogCopyPlaysTheTabClickOnItsOwnChannel) {
    std::vector<std::string> log;
    Waiter w{"dialog", &log};
    soundZorvi::playonglets();
    ASSERT_EQ(audio.loads.size(), 1u) << "the dialog's copy requests only its own sound";
    EXPECT_EQ(audio.loads[0], "/book/AS/soundAS/MAIN/onglets.mp3");
    ASSERT_NE(soundZorvi::stoponglets, nullptr);
    soundZorvi::stoponglets->subscribe(rt::EventType::SoundComplete, &w, &Waiter::ended);
    // Both namespaces have a field of this name, so this tells them apart: the start above must
    // fill one and leave the other empty.
    EXPECT_EQ(soundZorviV05::stoponglets, nullptr) << "the dialog's copy must not fill the book's";

    soundZorvi::playonglets();
    EXPECT_EQ(audio.loads.size(), 1u) << "a second start opened the file again";
    runtime->advanceTo(2 * second);
    // Both starts happen at 0, but the waiter is subscribed to the first channel alone, so two
    // playbacks give a single entry.
    EXPECT_EQ(log, std::vector<std::string>{"dialog told at 1000000"});
}

} // namespace
