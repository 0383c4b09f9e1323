// The in-process bonus screen of the tests.
#include "BonusHarness.h"

#include "app/PictureBook.h"
#include "audio/soundZorviV05.h"
#include "shell/LanguageSelection.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bonus::test {

namespace {
// This drives a real runtime for the tests, with a sound device that only keeps logs. A harness
// starts a scene, brings it to the bonus screen or the main menu, and then turns calls into
// pointer or touch events and steps of the virtual clock. The getters search the live display tree
// on every call, so what they return is good only until the screen, page or board changes. The
// runtime holds a pointer to the harness's sound log and must be gone before it.
bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
// Matching the end of the path lets tests leave out the assets folder, as in "MAIN/onglets.mp3".
// Give at least the whole file name: "r.mp3" would count effacer.mp3 too.
int countEnding(const std::vector<std::string>& paths, std::string_view file) {
    return static_cast<int>(std::count_if(paths.begin(), paths.end(),
                                          [&](const auto& p) { return endsWith(p, file); }));
}
} // namespace

// The handle is the path's index, starting at 0. Loading one path twice gives two handles.
int LoggingAudio::load(const std::string& resolvedPath) {
    files_.push_back(resolvedPath);
    return static_cast<int>(files_.size()) - 1;
}

// Start position, loops and volume are ignored: each playback reports the same length, in
// microseconds, so 300 ms becomes 300000. The id returned is an index into `playbacks_`, which
// keeps its entries after a sound ends.
rt::PlayResult LoggingAudio::play(int handle, double, int, double) {
    const std::string& path = files_.at(static_cast<std::size_t>(handle));
    started_.push_back(path);
    playbacks_.push_back(path);
    return {static_cast<int>(playbacks_.size()) - 1, soundMs_ * 1000};
}

// An id that `play` never gave out throws std::out_of_range.
void LoggingAudio::stop(int playback) {
    stopped_.push_back(playbacks_.at(static_cast<std::size_t>(playback)));
}

int LoggingAudio::starts(std::string_view file) const {
    return countEnding(started_, file);
}
int LoggingAudio::stops(std::string_view file) const {
    return countEnding(stopped_, file);
}

std::vector<std::string> LoggingAudio::startedFiles() const {
    std::vector<std::string> names;
    for (const auto& path : started_)
        names.push_back(path.substr(path.find_last_of('/') + 1));
    // A path without a slash comes through whole, because npos + 1 wraps round to 0.
    return names;
}

// Only the logs are emptied. `files_` and `playbacks_` must stay, since the runtime still holds
// handles and ids that index them: a sound started before the clear can still be stopped and
// logged after it.
void LoggingAudio::clear() {
    started_.clear();
    stopped_.clear();
}

BonusHarness::BonusHarness(std::uint64_t seed, std::string languageCode, std::int64_t soundMs)
    : audio_(soundMs) {
    startRuntime(std::string(PB_TEST_DIR) + "/bonus-root.json", seed, std::move(languageCode));
    enterBonus();
}

BonusHarness::BonusHarness(WholeApp, std::uint64_t seed) : audio_(300) {
    startRuntime(std::string(PB_ASSETS_DIR) + "/" + app::mainScene, seed, "en");
    if (!runUntilRootLabel("mainMenu"))
        throw std::logic_error("the app never reached its main menu");
}

void BonusHarness::startRuntime(const std::string& scene, std::uint64_t seed,
                                std::string languageCode) {
    rt::RuntimeOptions options;
    options.assetsDir = PB_ASSETS_DIR;
    options.seed = seed;
    options.languageCode = std::move(languageCode);
    options.audio = &audio_;
    // Classes are registered and statics reset before the scene starts, because the scene's clips
    // need the first and a score left by an earlier test would spoil the second.
    app::registerClasses();
    app::resetStatics();
    runtime_ = std::make_unique<rt::Runtime>(options);
    runtime_->start(scene);
}

bool BonusHarness::runUntilRootLabel(const std::string& label, std::int64_t maxMs) {
    const auto until = runtime_->nowUs() + maxMs * 1000;
    while (runtime_->root().currentLabel() != label) {
        // The limit is checked before the frame runs, so the clock never passes it. A label that
        // already shows returns true without running a frame.
        if (runtime_->nextFrameUs() > until)
            return false;
        nextFrame();
    }
    return true;
}

BonusHarness::~BonusHarness() {
    // The runtime is ended by hand because members are destroyed only after this body; otherwise
    // the statics would be reset while the clips were still alive.
    runtime_.reset();
    app::resetStatics();
}

void BonusHarness::enterBonus() {
    runtime_->root().gotoAndStop(71);
}

// Do not keep this reference across a trip to the menu: coming back to frame 71 makes a new
// screen.
bonusClip_882& BonusHarness::screen() const {
    return runtime_->root().childAs<bonusClip_882>("bonusClip");
}

LevelPage& BonusHarness::page() const {
    for (const auto& c : screen().children())
        if (auto* p = dynamic_cast<LevelPage*>(c.get()))
            return *p;
    throw std::logic_error("the bonus screen shows no level page");
}

MemoryBoard& BonusHarness::board() const {
    for (const auto& c : page().children())
        if (auto* b = dynamic_cast<MemoryBoard*>(c.get()))
            return *b;
    throw std::logic_error("the level page holds no board");
}

// The pointers own nothing. Call this again after a match, since the matched tiles leave the
// board.
std::vector<MemoryTile*> BonusHarness::tiles() const {
    std::vector<MemoryTile*> out;
    for (const auto& c : board().children())
        if (auto* t = dynamic_cast<MemoryTile*>(c.get()))
            out.push_back(t);
    return out;
}

// Tiles are compared by `col`, so this works while they lie face down. The `a != b` test is needed
// because each tile matches itself.
std::pair<MemoryTile*, MemoryTile*> BonusHarness::matchingPair() const {
    auto all = tiles();
    for (auto* a : all)
        for (auto* b : all)
            if (a != b && a->col == b->col)
                return {a, b};
    throw std::logic_error("no matching pair left on the board");
}

std::pair<MemoryTile*, MemoryTile*> BonusHarness::mismatchedPair() const {
    auto all = tiles();
    for (auto* a : all)
        for (auto* b : all)
            if (a->col != b->col)
                return {a, b};
    throw std::logic_error("no mismatched pair left on the board");
}

// The middle of a box at x 100 with width 40 is x 120. An object without bounds throws here, so
// that a test does not press at a meaningless point.
static rt::Point middleOf(const rt::DisplayObject& object) {
    const auto box = object.bounds();
    if (!box)
        throw std::logic_error("object \"" + object.name() + "\" has nothing to touch");
    return {box->x + box->width / 2, box->y + box->height / 2};
}

// The runtime gets a point, not the object, and finds the target itself as it would for a user.
void BonusHarness::click(const rt::DisplayObject& object) {
    const rt::Point p = middleOf(object);
    runtime_->pointerDown(p.x, p.y);
    runtime_->pointerUp(p.x, p.y);
}

void BonusHarness::tap(const rt::DisplayObject& object) {
    const rt::Point p = middleOf(object);
    // Down and up carry the same touch id, which makes them one finger.
    runtime_->touchDown(1, p.x, p.y);
    runtime_->touchUp(1, p.x, p.y);
}

// With 6 tiles and `pairsLeft` 2, one pair is played (6 > 4) and the loop stops at 4. Call it with
// no tile turned and no pause running; each round then waits out the 1000 ms pause, as clicks made
// during it do nothing.
void BonusHarness::playPairs(int pairsLeft) {
    while (static_cast<int>(tiles().size()) > 2 * pairsLeft) {
        auto [a, b] = matchingPair();
        click(*a);
        click(*b);
        advanceMs(1000);
    }
}

void BonusHarness::advanceMs(std::int64_t ms) {
    runtime_->advanceTo(runtime_->nowUs() + ms * 1000);
}

void BonusHarness::nextFrame() {
    runtime_->advanceTo(runtime_->nextFrameUs());
}

std::string BonusHarness::textFrames() const {
    std::string out;
    for (std::string_view suffix : shell::languageSuffixes) {
        if (!out.empty())
            out += ' ';
        const auto& text = screen().child("texte" + std::string(suffix));
        out += std::string(suffix) + "=" + std::to_string(text.currentFrame());
    }
    return out;
}

} // namespace bonus::test
