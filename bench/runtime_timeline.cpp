// Cost of a clip's timeline with many children: one playing clip of N children stepping a
// frame while its children stay put, while all of them change with every frame, while half
// of them stay and the other half change between the ones that stay, and while they stay on a
// long clip whose children leave one by one far apart; and building a scene of as many clips
// as the loader admits. For instruction counts run valgrind --tool=callgrind
// --toggle-collect='*measured*' on this program with a --benchmark_filter and divide the
// inclusive count of measuredFrame (or measuredBuild) by its calls.
#include "runtime/Config.h"
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using testsupport::QuietAudio;

enum class Frames { StayPut, AllChange, HalfChange, StillBetweenChanges };

// Frames between two changes of a clip whose children leave one by one (StillBetweenChanges).
constexpr int framesBetweenChanges = 100'000;

std::shared_ptr<rt::Symbol> addSymbol(rt::SceneData& scene, const std::string& name,
                                      int frames = 1) {
    auto symbol = std::make_shared<rt::Symbol>();
    symbol->name = name;
    symbol->frameCount = frames;
    scene.symbols[name] = symbol;
    return symbol;
}

// A scene whose root is `root`, with a one-frame "leaf" that shows a box, as a scene's art is.
rt::SceneData sceneOf(const char* file) {
    rt::SceneData scene;
    scene.file = file;
    scene.rootSymbol = "root";
    addSymbol(scene, "leaf")->art.push_back({1, 1, rt::Box{{0, 0, 10, 10}, 0x808080, ""}});
    return scene;
}

rt::Placement placed(const char* symbol, int first, int last, int k) {
    rt::Placement p;
    p.name = "c" + std::to_string(k);
    p.symbol = symbol;
    p.firstFrame = first;
    p.lastFrame = last;
    p.x = k % 100;
    p.y = k / 100;
    return p;
}

// The root holds one clip of two frames that plays, with `children` children on each frame:
// the same ones on both (StayPut); those of frame 1, then others on frame 2 (AllChange); or
// one that stays, one of frame 1 and one of frame 2 in turn (HalfChange). Or a clip of
// `children` times framesBetweenChanges frames, child k standing on frames 1 to (k + 1) times
// that (StillBetweenChanges): a step changes a child once in so many frames, as a scene's
// looping clips mostly step, and every placement has a frame of its own where it ends.
rt::SceneData playingClip(int children, Frames frames) {
    rt::SceneData scene = sceneOf("bench-timeline.json");
    const bool still = frames == Frames::StillBetweenChanges;
    auto& kids = addSymbol(scene, "strip", still ? children * framesBetweenChanges : 2)->children;
    for (int k = 0; k < children; ++k)
        switch (frames) {
        case Frames::StayPut:
            kids.push_back(placed("leaf", 1, 2, k));
            break;
        case Frames::AllChange:
            kids.push_back(placed("leaf", 1, 1, k));
            break;
        case Frames::HalfChange:
            kids.push_back(placed("leaf", 1, 2, k));
            if (++k < children) {
                kids.push_back(placed("leaf", 1, 1, k));
                kids.push_back(placed("leaf", 2, 2, k + children));
            }
            break;
        case Frames::StillBetweenChanges:
            kids.push_back(placed("leaf", 1, (k + 1) * framesBetweenChanges, k));
            break;
        }
    if (frames == Frames::AllChange)
        for (int k = 0; k < children; ++k)
            kids.push_back(placed("leaf", 2, 2, k + children));
    rt::Placement strip = placed("strip", 1, 1, 0);
    strip.name = "strip";
    addSymbol(scene, "root")->children.push_back(strip);
    return scene;
}

// `clips` clips in all, the root included: the root's children (`groups` == 0), or `groups`
// clips each holding an equal share of the rest.
rt::SceneData manyClips(int clips, int groups) {
    rt::SceneData scene = sceneOf("bench-many.json");
    auto& top = addSymbol(scene, "root")->children;
    if (groups == 0) {
        for (int k = 1; k < clips; ++k)
            top.push_back(placed("leaf", 1, 1, k));
        return scene;
    }
    auto& group = addSymbol(scene, "group")->children;
    for (int k = 0; k < (clips - 1) / groups - 1; ++k)
        group.push_back(placed("leaf", 1, 1, k));
    for (int g = 0; g < groups; ++g)
        top.push_back(placed("group", 1, 1, g));
    return scene;
}

rt::RuntimeOptions quiet(QuietAudio& audio) {
    rt::RuntimeOptions options;
    options.audio = &audio;
    return options;
}

// One displayed frame and one scene built, kept out of line so that callgrind counts them alone.
[[gnu::noinline]] void measuredFrame(rt::Runtime& runtime) {
    runtime.advanceTo(runtime.nextFrameUs());
}
[[gnu::noinline]] void measuredBuild(rt::Runtime& runtime, const rt::SceneData& scene) {
    runtime.start(scene);
}

// One playing clip of N children (the argument) stepping one frame.
void BM_PlayingClip(benchmark::State& state, Frames frames) {
    QuietAudio audio;
    rt::Runtime runtime(quiet(audio));
    runtime.start(playingClip(static_cast<int>(state.range(0)), frames));
    for (int k = 0; k < 2; ++k) // both frames entered once
        runtime.advanceTo(runtime.nextFrameUs());
    for (auto _ : state)
        measuredFrame(runtime);
    state.counters["children"] = static_cast<double>(runtime.root().child("strip").numChildren());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_PlayingClip, ChildrenStayPut, Frames::StayPut)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlayingClip, ChildrenAllChange, Frames::AllChange)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlayingClip, ChildrenHalfChange, Frames::HalfChange)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PlayingClip, ChildrenStillBetweenChanges, Frames::StillBetweenChanges)
    ->Apply(sizes);

// A scene at the loader's limit: argument 0, the root holds them all; otherwise that many
// groups of clips.
void BM_BuildSceneAtClipLimit(benchmark::State& state) {
    const rt::SceneData scene =
        manyClips(static_cast<int>(rt::config::maxClipsAtOnce), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        {
            QuietAudio audio;
            auto runtime = std::make_unique<rt::Runtime>(quiet(audio));
            state.ResumeTiming();
            measuredBuild(*runtime, scene);
            state.PauseTiming();
            runtime.reset();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSceneAtClipLimit)->Arg(0)->Arg(316)->Unit(benchmark::kMillisecond);

} // namespace
