// Cost of loading a scene file with one long list of each kind the format has: N entries, 4N
// (the ratio tells whether the load grows faster than the list), and as many as the file cap
// admits (argument 0). BM_StartAtCap builds such a scene's root clip and shows its first frame.
// For instruction counts run valgrind --tool=callgrind --toggle-collect='*measured*' on this
// program with a --benchmark_filter and --benchmark_min_time=0, and read measuredLoad's
// inclusive count over its calls.
#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Config.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"
#include "tests/support/QuietAudio.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

enum class List {
    Symbols,             // empty symbols
    Children,            // named placements of one symbol, spread over its frames
    ChildrenOfAHugeName, // the same, the symbol's name of 3 MiB
    TemplateOfAHugeName, // placements of a template of a name of 2 MiB, used once
    Labels,              // labels of one symbol, one per frame
    Actions,             // frame actions: gotos in chains of 100 frames, each ended by a stop
    Art,                 // art boxes of one symbol, one per frame
    Templates,           // templates of one placement each
    TemplateUses,        // uses of a template with a parameter, 1,000 to a symbol
    Parameters,          // the parameters of one use
    Includes,            // includes naming 100 files in turn
    IncludeSpellings,    // the same, each spelt apart ("d7/../inc/7.json")
    IncludedFiles,       // includes each naming a file of its own
    RequiredChildren     // many children "a" that a bound class needs, "a.b" found in the last
};

// The root symbol's name; a long one for the lists whose entries are read under a name.
std::string symbolName(List list) {
    switch (list) {
    case List::Children:
        return std::string(4096, 'p');
    case List::ChildrenOfAHugeName:
        return std::string(std::size_t{3} << 20, 'p');
    default:
        return "r";
    }
}

// The files a list of includes names, written into a folder of this run's own, gone at exit.
struct IncludeFolder {
    fs::path dir = fs::temp_directory_path() / ("pb-bench-load-" + std::to_string(getpid()));
    IncludeFolder() { fs::create_directories(dir / "inc"); }
    ~IncludeFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
const fs::path& includeFolder() {
    static const IncludeFolder folder;
    return folder.dir;
}

void writeIncludedFiles(int files) {
    static int written = 0;
    for (; written < files; ++written)
        std::ofstream(includeFolder() / "inc" / (std::to_string(written) + ".json"))
            << "{\"format\": 1, \"symbols\": {\"x" << written << "\": {}}}\n";
}

// A scene file of `n` entries of `list`; its root is `symbolName(list)`.
std::string sceneOf(List list, int n) {
    std::string s = "{\"format\": 1, \"root\": \"" + symbolName(list) + "\",\n";
    auto entries = [&](const auto& entry) {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                s += ",\n";
            entry(i);
        }
    };
    auto num = [](int i) { return std::to_string(i); };
    const std::string frames = "\"frames\": 1000000, \"autoplay\": false";
    switch (list) {
    case List::Symbols:
        s += "\"symbols\": {\"r\": {}";
        entries([&](int i) { s += (i == 0 ? ",\n\"s" : "\"s") + num(i) + "\": {}"; });
        s += "}}\n";
        return s;
    case List::Children:
    case List::ChildrenOfAHugeName:
        s += "\"symbols\": {\"e\": {}, \"" + symbolName(list) +
             "\": {\"frames\": 50000, \"autoplay\": false, \"children\": [\n";
        entries([&](int i) {
            s += "{\"name\": \"c" + num(i) +
                 "\", \"symbol\": \"e\", \"frames\": " + num(i % 50000 + 1) + "}";
        });
        s += "]}}}\n";
        return s;
    case List::TemplateOfAHugeName: {
        const std::string name(std::size_t{2} << 20, 'T');
        s += "\"templates\": {\"" + name + "\": [\n";
        entries([&](int i) {
            s += "{\"name\": \"c" + num(i) +
                 "\", \"symbol\": \"e\", \"frames\": " + num(i % 50000 + 1) + "}";
        });
        s += "]},\n\"symbols\": {\"e\": {}, \"r\": {\"frames\": 50000, \"autoplay\": false, "
             "\"use\": [\"" +
             name + "\"]}}}\n";
        return s;
    }
    case List::Labels:
        s += "\"symbols\": {\"r\": {" + frames + ", \"labels\": {\n";
        entries([&](int i) { s += "\"l" + num(i) + "\": " + num(i + 1); });
        s += "}}}}\n";
        return s;
    case List::Actions:
        s += "\"symbols\": {\"r\": {" + frames + ", \"actions\": {\n";
        entries([&](int i) {
            s +=
                "\"" + num(i + 1) + "\": " +
                (i % 100 == 99 ? std::string("\"stop\"") : "{\"gotoAndPlay\": " + num(i + 2) + "}");
        });
        s += "}}}}\n";
        return s;
    case List::Art:
        s += "\"symbols\": {\"r\": {" + frames + ", \"art\": [\n";
        entries([&](int i) { s += "{\"w\": 1, \"h\": 1, \"frames\": " + num(i + 1) + "}"; });
        s += "]}}}\n";
        return s;
    case List::Templates:
        s += "\"templates\": {\n";
        entries([&](int i) { s += "\"t" + num(i) + "\": [{\"name\": \"a\", \"symbol\": \"r\"}]"; });
        s += "},\n\"symbols\": {\"r\": {}}}\n";
        return s;
    case List::TemplateUses:
        s += "\"templates\": {\"t\": [{\"name\": \"n${P}\", \"symbol\": \"e\"}]},\n"
             "\"symbols\": {\"r\": {}, \"e\": {}";
        for (int i = 0; i < n; ++i) {
            s += i % 1000 == 0
                     ? (i > 0 ? "]},\n" : ",\n") + std::string("\"u") + num(i) + "\": {\"use\": [\n"
                     : ",\n";
            s += "{\"template\": \"t\", \"with\": {\"P\": \"" + num(i) + "\"}}";
        }
        s += n > 0 ? "]}}}\n" : "}}\n";
        return s;
    case List::Parameters:
        s += "\"templates\": {\"t\": [{\"name\": \"${P0}\", \"symbol\": \"e\"}]},\n"
             "\"symbols\": {\"e\": {}, \"r\": {\"use\": [{\"template\": \"t\", \"with\": {\n";
        entries([&](int i) { s += "\"P" + num(i) + "\": \"v" + num(i) + "\""; });
        s += "}}]}}}\n";
        return s;
    case List::Includes:
    case List::IncludeSpellings:
    case List::IncludedFiles: {
        int files = list == List::IncludedFiles ? n : 100;
        writeIncludedFiles(files);
        s += "\"include\": [\n";
        entries([&](int i) {
            s += "\"" + (list == List::IncludeSpellings ? "d" + num(i) + "/../" : "") + "inc/" +
                 num(i % files) + ".json\"";
        });
        s += "],\n\"symbols\": {\"r\": {}}}\n";
        return s;
    }
    case List::RequiredChildren: {
        // The class needs "a.b": r places many "a" of the symbol g, which places many "c" and
        // no "b", and last one "a" of h, which places the "b".
        int half = n / 2;
        s += "\"symbols\": {\"e\": {}, \"r\": {\"class\": \"benchLoadPage\", \"frames\": 50000, "
             "\"autoplay\": false, \"children\": [\n";
        auto child = [&](const char* name, const char* symbol, int i) {
            s += std::string("{\"name\": \"") + name + "\", \"symbol\": \"" + symbol +
                 "\", \"frames\": " + num(i % 50000 + 1) + "}";
        };
        for (int i = 0; i < half; ++i)
            s += i ? ",\n" : "", child("a", i + 1 == half ? "h" : "g", i);
        s += "]},\n\"g\": {\"frames\": 50000, \"autoplay\": false, \"children\": [\n";
        for (int i = 0; i < n - half; ++i)
            s += i ? ",\n" : "", child("c", "e", i);
        s += "]},\n\"h\": {\"children\": [{\"name\": \"b\", \"symbol\": \"e\"}]}}}\n";
        return s;
    }
    }
    return s;
}

// The most entries whose file stays within the file cap.
int entriesAtCap(List list) {
    const double cap = static_cast<double>(rt::config::maxSceneFileBytes);
    double at1k = static_cast<double>(sceneOf(list, 1000).size());
    double at2k = static_cast<double>(sceneOf(list, 2000).size());
    int n = static_cast<int>(1000 + (cap - at1k) * 1000 / (at2k - at1k));
    while (n > 0 && sceneOf(list, n).size() > rt::config::maxSceneFileBytes)
        n -= n / 1000 + 1;
    return n;
}

void registerClass() {
    rt::ClassRegistry::instance().addFactory("benchLoadPage",
                                             [] { return std::make_shared<rt::Clip>(); }, {"a.b"});
}

// One load, kept out of line so that callgrind counts it alone.
[[gnu::noinline]] rt::SceneData measuredLoad(const std::string& text) {
    return rt::parseScene(text, "bench.json", includeFolder());
}

// Loads a scene of N entries (the argument; 0: as many as the file cap admits) of one list.
void BM_Load(benchmark::State& state, List list) {
    registerClass();
    int n = state.range(0) > 0 ? static_cast<int>(state.range(0)) : entriesAtCap(list);
    const std::string text = sceneOf(list, n);
    std::string refused;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(measuredLoad(text));
        } catch (const rt::SceneError& e) {
            refused = e.what();
        }
    }
    if (!refused.empty())
        state.SetLabel("refused: " + refused.substr(0, 120));
    state.counters["entries"] = n;
    state.counters["bytes"] = static_cast<double>(text.size());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(40000)->Arg(0)->Unit(benchmark::kMillisecond);
}
void largeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
}
void fewSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_Load, Symbols, List::Symbols)->Apply(sizes)->Apply(largeSizes);
BENCHMARK_CAPTURE(BM_Load, ChildrenOfALongName, List::Children)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, ChildrenOfAHugeName, List::ChildrenOfAHugeName)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, TemplateOfAHugeName, List::TemplateOfAHugeName)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Labels, List::Labels)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Actions, List::Actions)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Art, List::Art)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Templates, List::Templates)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, TemplateUses, List::TemplateUses)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Parameters, List::Parameters)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, Includes, List::Includes)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, IncludeSpellings, List::IncludeSpellings)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Load, IncludedFiles, List::IncludedFiles)->Apply(fewSizes);
BENCHMARK_CAPTURE(BM_Load, RequiredChildren, List::RequiredChildren)->Apply(sizes);

rt::RuntimeOptions quiet(testsupport::QuietAudio& audio) {
    rt::RuntimeOptions options;
    options.audio = &audio;
    return options;
}

// Builds the root clip of a scene at the file cap of one list and shows its first frame.
void BM_StartAtCap(benchmark::State& state, List list) {
    registerClass();
    const rt::SceneData scene = measuredLoad(sceneOf(list, entriesAtCap(list)));
    for (auto _ : state) {
        testsupport::QuietAudio audio;
        rt::Runtime runtime(quiet(audio));
        runtime.start(scene);
        runtime.advanceTo(runtime.nextFrameUs());
    }
}
BENCHMARK_CAPTURE(BM_StartAtCap, ChildrenOfALongName, List::Children)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartAtCap, Labels, List::Labels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartAtCap, Actions, List::Actions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartAtCap, Art, List::Art)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartAtCap, RequiredChildren, List::RequiredChildren)
    ->Unit(benchmark::kMillisecond);

} // namespace
