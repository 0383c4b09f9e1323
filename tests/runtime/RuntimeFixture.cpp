// Test helpers: scene data built in code, a fake audio device and a recording trace.
#include "RuntimeFixture.h"

namespace rt::test {

// Builds scenes in memory and runs them on a clock the test moves itself, with sound and trace
// replaced by objects that record what they are given. Edits to a builder reach a runtime only
// through build(), whose copy start() passes on. The audio and trace objects belong to the fixture
// and are handed over by pointer, so the runtime has to go before they do, which TearDown ensures.
SceneBuilder::SceneBuilder(std::string root) {
    data.file = "test-scene.json";
    data.rootSymbol = std::move(root);
}

Symbol& SceneBuilder::symbol(const std::string& name, int frames) {
    auto& s = symbols_[name];
    // The frame count counts only on the first call for a name: symbol("a") followed by
    // symbol("a", 3) still has one frame.
    if (!s) {
        s = std::make_shared<Symbol>();
        s->name = name;
        s->frameCount = frames;
        s->autoplay = frames > 1;
    }
    return *s;
}

Placement& SceneBuilder::place(const std::string& parent, const std::string& name,
                               const std::string& symbolName, int firstFrame, int lastFrame) {
    Symbol& p = symbol(parent);
    symbol(symbolName);
    Placement pl;
    pl.name = name;
    pl.symbol = symbolName;
    pl.firstFrame = firstFrame;
    // The parent's count is read now, so give the parent its frames before placing anything in it.
    pl.lastFrame = lastFrame < 0 ? p.frameCount : lastFrame;
    p.children.push_back(pl);
    // The reference lasts until the next child is added to the same parent, which may move the
    // vector.
    return p.children.back();
}

void SceneBuilder::box(const std::string& symbolName, Rect rect, int firstFrame, int lastFrame) {
    Symbol& s = symbol(symbolName);
    s.art.push_back(
        {firstFrame, lastFrame < 0 ? s.frameCount : lastFrame, Box{rect, 0x808080, ""}});
}

SceneData SceneBuilder::build() const {
    SceneData out = data;
    // Each symbol is copied, so changing the builder later leaves a running scene alone.
    for (const auto& [name, s] : symbols_)
        out.symbols[name] = std::make_shared<const Symbol>(*s);
    return out;
}

int FakeAudio::load(const std::string& resolvedPath) {
    loads.push_back(resolvedPath);
    if (resolvedPath.find("missing") != std::string::npos)
        return -1;
    // A handle is an index into files_; a "missing" path takes no slot, so loading a, missing, b
    // gives 0, -1, 1.
    files_.push_back(resolvedPath);
    return static_cast<int>(files_.size()) - 1;
}

PlayResult FakeAudio::play(int handle, double, int loops, double) {
    PlayResult r;
    if (refusePlay)
        return r;
    r.playback = nextPlayback_++;
    std::int64_t length = 1000000;
    for (const auto& [ending, us] : lengthUs)
        if (files_[handle].ends_with(ending))
            length = us;
    // loops counts the repeats after the first pass: a 1 s sound with loops 2 ends after 3,000,000
    // us.
    if (!realTime)
        r.endsAfterUs = length * (static_cast<std::int64_t>(loops) + 1);
    return r;
}

void FakeAudio::pollEnded(std::vector<int>& ended) {
    ended.insert(ended.end(), endedSincePoll.begin(), endedSincePoll.end());
    endedSincePoll.clear();
}

void RecordingTrace::traceLine(std::int64_t timeMs, std::string_view line) {
    lines.push_back(std::to_string(timeMs) + " " + std::string(line));
}

void RecordingTrace::debugLine(std::int64_t timeMs, std::string_view line) {
    debugLines.push_back(std::to_string(timeMs) + " " + std::string(line));
}

RuntimeOptions RuntimeTest::options() {
    RuntimeOptions o;
    o.assetsDir = "/assets";
    o.audio = &audio;
    o.trace = &trace;
    o.debug = true;
    return o;
}

void RuntimeTest::SetUp() {
    runtime = std::make_unique<Runtime>(options());
}

void RuntimeTest::restart(RuntimeOptions opts) {
    // Assigning alone would construct the new runtime while the old one still held the same audio
    // and trace.
    runtime.reset();
    runtime = std::make_unique<Runtime>(std::move(opts));
}

void RuntimeTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        runtime->advanceTo(runtime->nextFrameUs());
}

std::string Log::joined() const {
    std::string out;
    for (const auto& e : entries)
        out += (out.empty() ? "" : " ") + e;
    return out;
}

} // namespace rt::test
