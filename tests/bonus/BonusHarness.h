// A bonus screen running in-process on the virtual clock: a root with a menu frame and the
// bonus on frame 71, a sound device that logs every start and stop, and ways to click and tap.
#pragma once

#include "bonus/BonusScreen.h"
#include "bonus/LevelPage.h"
#include "bonus/MemoryBoard.h"
#include "runtime/AudioBackend.h"
#include "runtime/Runtime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bonus::test {

// Every sound lasts `soundMs`; starts and stops are logged by asset path.
class LoggingAudio : public rt::AudioBackend {
public:
    explicit LoggingAudio(std::int64_t soundMs) : soundMs_(soundMs) {}

    int load(const std::string& resolvedPath) override;
    rt::PlayResult play(int handle, double startMs, int loops, double volume) override;
    void setVolume(int, double) override {}
    void stop(int playback) override;
    void stopAll() override {}

    // Starts since the last clear() of sounds whose path ends with `file`.
    int starts(std::string_view file) const;
    int stops(std::string_view file) const;
    std::vector<std::string> startedFiles() const; // file names, in start order
    void clear();

private:
    std::int64_t soundMs_;
    std::vector<std::string> files_;     // by handle
    std::vector<std::string> playbacks_; // by playback id
    std::vector<std::string> started_, stopped_;
};

class BonusHarness {
public:
    // Starts the fixture root (menu on frame 10, bonus on 71) and shows the bonus screen.
    explicit BonusHarness(std::uint64_t seed = 1, std::string languageCode = "en",
                          std::int64_t soundMs = 300);
    // Starts the whole app's main scene instead, up to its main menu; nothing is entered.
    struct WholeApp {};
    BonusHarness(WholeApp, std::uint64_t seed);
    ~BonusHarness();

    rt::Runtime& runtime() { return *runtime_; }
    LoggingAudio& audio() { return audio_; }

    void enterBonus(); // the root goes to frame 71
    // Runs frames until the root shows `label`; false if it does not within `maxMs`.
    bool runUntilRootLabel(const std::string& label, std::int64_t maxMs = 10000);
    bonusClip_882& screen() const;
    LevelPage& page() const;    // the page the screen shows
    MemoryBoard& board() const; // that page's board
    // The board's tiles in dealing order (column by column), removed ones left out.
    std::vector<MemoryTile*> tiles() const;
    // Two tiles of the board that show the same face / different faces.
    std::pair<MemoryTile*, MemoryTile*> matchingPair() const;
    std::pair<MemoryTile*, MemoryTile*> mismatchedPair() const;

    void click(const rt::DisplayObject& object); // pointer press and release on its middle
    void tap(const rt::DisplayObject& object);   // a finger down and up on its middle
    void tapButton(std::string_view name) { tap(page().child(name)); }
    void clickButton(std::string_view name) { click(page().child(name)); }
    void tapHome() { tap(screen().child("iconeHome")); }
    // Turns both tiles of every pair of the board, leaving `pairsLeft` untouched.
    void playPairs(int pairsLeft = 0);

    void advanceMs(std::int64_t ms);
    void nextFrame(); // runs up to and including the next displayed frame
    // Frame of each of the screen's eight text clips, "FR=1 EN=1 ...".
    std::string textFrames() const;

private:
    void startRuntime(const std::string& scene, std::uint64_t seed, std::string languageCode);

    LoggingAudio audio_;
    std::unique_ptr<rt::Runtime> runtime_;
};

} // namespace bonus::test
