// The budget of one load: scenes that multiply (templates used by many symbols, names that
// substitute long values many times, includes that add up, long names copied into every
// placement) load at their budget and are refused one past it, at the file and line that
// crossed it; at the real figures, a scene past the budget is refused before it is built.
#include "runtime/LoadBudget.h"
#include "runtime/Config.h"
#include "runtime/SceneLoader.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

class LoadBudgetFiles : public ::testing::Test {
protected:
    // Must stay above dir, which is initialised from it: members are built in the order they are
    // declared.
    testsupport::TestFolder folder{"pb-budget"};
    const fs::path dir = folder.path();

    // Replaces the whole content of the folder, so no file of the scene before can be picked up by
    // the next one. Binary mode keeps the size on disk equal to the string's size, which the byte
    // counts rely on.
    void write(const Files& files) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& [name, text] : files)
            std::ofstream(dir / name, std::ios::binary) << text;
    }
};

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// What a limit counts.
enum class Count { Bytes, Placements, Text };

// Returns a reference into the limits it is given, so that a test can read one limit or lower it
// in place without knowing which field it is. A new Count needs its own branch here, or it falls
// through to nameBytes.
std::uint64_t& limitOf(rt::LoadLimits& limits, Count c) {
    return c == Count::Bytes        ? limits.sceneBytes
           : c == Count::Placements ? limits.placements
                                    : limits.nameBytes;
}

// One way for a small scene to grow. The test works out the budget by loading it, so only the kind
// of limit, the place of the crossing and a part of the message are written down.
struct Shape {
    const char* what;
    Files files;
    Count count;
    std::string crossedAt; // file:line where one past the budget is refused
    std::string says;      // what the message says is past
};

// An included file of about 350 bytes that defines `symbol`.
std::string includedPart(const std::string& symbol) {
    // The long caption makes up most of the size. Symbols with names of equal length give parts of
    // equal size, which the count of three includes relies on.
    return R"({"format": 1, "symbols": {")" + symbol + R"(": {"art": {"w": 1, "h": 1,
"caption": ")" +
           std::string(300, 'c') + "\"}}}}";
}

const std::vector<Shape> shapes = {
    {"a template of 3 placements used by 3 symbols",
     {{"main.json", R"({"format": 1, "root": "root",
"templates": {"T": [{"symbol": "e"}, {"symbol": "e"}, {"symbol": "e"}]},
"symbols": {"root": {}, "e": {},
"s1": {"use": ["T"]},
"s2": {"use": ["T"]},
"s3": {"use": ["T"]}}})"}},
     Count::Placements,
     "main.json:6",
     "more than 11 placements"},
    {"a name that substitutes a long value many times",
     {{"main.json", R"({"format": 1, "root": "root",
"templates": {"T": [{"name": ")" +
                        repeat("${P}", 50) + R"(", "symbol": "e"}]},
"symbols": {"e": {}, "root": {"use": [
  {"template": "T", "with": {"P": "x"}},
  {"template": "T", "with": {"P": ")" +
                        std::string(2000, 'x') + R"("}}]}}})"}},
     Count::Text,
     "main.json:5",
     "bytes of names and places"},
    {"a long name of empty values, read at each use",
     {{"main.json", R"({"format": 1, "root": "root",
"templates": {"T": [{"name": ")" +
                        repeat("${P}", 500) + R"(", "symbol": "e"}]},
"symbols": {"e": {}, "root": {"use": [
  {"template": "T", "with": {"P": ""}},
  {"template": "T", "with": {"P": ""}},
  {"template": "T", "with": {"P": ""}}]}}})"}},
     Count::Text,
     "main.json:6",
     "bytes of names and places"},
    {"includes that add up",
     {{"main.json", R"({"format": 1, "root": "root",
"include": ["a.json",
  "b.json",
  "c.json"],
"symbols": {"root": {}}})"},
      {"a.json", includedPart("A")},
      {"b.json", includedPart("B")},
      {"c.json", includedPart("C")}},
     Count::Bytes,
     "main.json:4",
     "bytes of scene files"},
    {"an include of an include past the budget",
     {{"main.json",
       R"({"format": 1, "root": "root", "include": ["a.json"], "symbols": {"root": {}}})"},
      {"a.json", R"({"format": 1, "symbols": {"A": {}},
"include": ["b.json"]})"},
      {"b.json", includedPart("B")}},
     Count::Bytes,
     "a.json:2",
     "bytes of scene files"},
    {"a long symbol name that every child's place repeats",
     {{"main.json", R"({"format": 1, "root": ")" + std::string(1000, 'r') + R"(",
"symbols": {"e": {}, ")" +
                        std::string(1000, 'r') + R"(": {"children": [
  {"symbol": "e"},
  {"symbol": "e"},
  {"symbol": "e"}]}}})"}},
     Count::Text,
     "main.json:5",
     "bytes of names and places"},
    {"a long symbol name that every template use's place repeats",
     {{"main.json", R"({"format": 1, "root": "root", "templates": {"E": []},
"symbols": {"root": {}, ")" +
                        std::string(1000, 'u') + R"(": {"use": [
  "E",
  "E",
  "E"]}}})"}},
     Count::Text,
     "main.json:5",
     "bytes of names and places"},
    {"children written one by one",
     {{"main.json", R"({"format": 1, "root": "root",
"symbols": {"e": {}, "root": {"children": [
  {"symbol": "e"},
  {"symbol": "e"},
  {"symbol": "e"}]}}})"}},
     Count::Placements,
     "main.json:5",
     "more than 2 placements"},
};

TEST_F(LoadBudgetFiles, EachShapeLoadsAtItsBudgetAndIsRefusedOnePastItWhereItCrossed) {
    for (const Shape& s : shapes) {
        write(s.files);
        // What the scene brings in, loaded within the defaults: every limit set to it exactly.
        rt::LoadLimits exact;
        {
            rt::SceneData scene = rt::loadScene(dir / "main.json");
            // The braces fill by position, so this order has to be that of the members of
            // LoadLimits.
            exact = {scene.loaded.sceneBytes, scene.loaded.placements, scene.loaded.nameBytes};
        }
        // A count of zero would mean the shape does not exercise its limit, and the decrement
        // below would wrap the unsigned value round to the largest one, which is no limit at all.
        ASSERT_GT(limitOf(exact, s.count), 0u) << s.what;
        EXPECT_NO_THROW(rt::loadScene(dir / "main.json", {}, exact)) << s.what << " at its budget";
        // The other two limits stay at exactly what the scene needs, so only the one under test
        // can be crossed.
        rt::LoadLimits past = exact;
        --limitOf(past, s.count);
        try {
            rt::loadScene(dir / "main.json", {}, past);
            ADD_FAILURE() << s.what << ": loaded one past its budget";
        } catch (const rt::SceneError& e) {
            std::string message = e.what();
            fs::path file = e.file();
            // Only the file name is compared, since the folder is a temporary one.
            EXPECT_EQ(file.filename().string() + ":" + std::to_string(e.line()), s.crossedAt)
                << s.what << ": " << message;
            EXPECT_NE(message.find(s.says), std::string::npos) << s.what << ": " << message;
        }
    }
}

// Finds a shape by its description, so rewording an entry's text in the table means rewording it
// in the callers too. An unknown name throws, which fails the test at once.
const Shape& shapeNamed(const std::string& what) {
    for (const Shape& s : shapes)
        if (s.what == what)
            return s;
    throw std::logic_error("no shape " + what);
}

// The figures the docs give: every byte of every file once, each written placement and each
// that a template use makes, and the text each placement keeps.
TEST_F(LoadBudgetFiles, TheCountsAreWhatTheDocsSay) {
    write(shapeNamed("a template of 3 placements used by 3 symbols").files);
    rt::LoadCounts n = rt::loadScene(dir / "main.json").loaded;
    EXPECT_EQ(n.sceneBytes, fs::file_size(dir / "main.json"));
    EXPECT_EQ(n.placements, 3u + 3u * 3u) << "3 template entries and 3 uses of 3";

    write(shapeNamed("a name that substitutes a long value many times").files);
    n = rt::loadScene(dir / "main.json").loaded;
    // The name holds the value 50 times: once with one byte, once with 2,000, so 50 + 100,000
    // bytes.
    EXPECT_GE(n.nameBytes, 50u * 2000 + 50u) << "the substituted names are counted";
    // The upper bound is what shows that the text is not counted twice: a second count would add
    // another 100,050.
    EXPECT_LT(n.nameBytes, 50u * 2000 + 50u + 2000) << "and the rest is small beside them";

    write(shapeNamed("includes that add up").files);
    n = rt::loadScene(dir / "main.json").loaded;
    EXPECT_EQ(n.sceneBytes, fs::file_size(dir / "main.json") + 3 * includedPart("A").size());
}

// At the real figures, in a child process: a limit of the address space (where the sanitizers
// allow one) shows that a scene past the budget is refused before it is built, not after.
// Returns the message, or what happened instead.
std::string refusalInAChild(const fs::path& file) {
    // The pipe is made before the fork so that both processes hold it; each then closes the end it
    // does not use.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    // The child reports through the pipe and leaves by _exit, so it neither goes on with the
    // remaining tests nor runs the exit handlers it shares with the parent.
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // 1 GiB, set in the child alone so the test process keeps its own limit. It is left out
        // under the sanitizers because they reserve far more address space than that for
        // themselves.
        rlimit limit{std::uint64_t{1} << 30, std::uint64_t{1} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        std::string said;
        try {
            rt::loadScene(file);
            said = "loaded";
        } catch (const rt::SceneError& e) {
            // The three outcomes give different texts, so a failed expectation tells whether the
            // scene loaded, was refused for another reason or was built until memory ran out.
            said = e.what();
        } catch (const std::bad_alloc&) {
            said = "ran out of memory";
        }
        (void)!::write(pipeEnds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[4096];
    // The read gives 0 only when every write end is closed, which is why the parent closes its own
    // first; otherwise it would wait for ever. Reading comes before waitpid so that a child
    // blocked on a full pipe cannot stall both.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash, such as an overflowed stack, ends the child by a signal; that is told in place of
    // whatever it had written.
    if (!WIFEXITED(status))
        return "the child ended by signal " + std::to_string(WTERMSIG(status));
    return said;
}

void expectRefusal(const fs::path& file, const std::string& says) {
    std::string said = refusalInAChild(file);
    EXPECT_NE(said.find(says), std::string::npos) << "expected " << says << "\nbut: " << said;
}

TEST_F(LoadBudgetFiles, AtTheRealFiguresAScenePastTheBudgetIsRefusedBeforeItIsBuilt) {
    const std::uint64_t budget = rt::config::maxLoadPlacements;
    // A template of 1,000 placements used by 499 symbols: 500,000 placements, the budget.
    auto templateScene = [](int uses) {
        std::string text = R"({"format": 1, "root": "root", "templates": {"T": [)" +
                           repeat(R"({"symbol": "e"},)", 999) + R"({"symbol": "e"}]},
"symbols": {"root": {}, "e": {})";
        for (int i = 0; i < uses; ++i)
            text += ",\n\"s" + std::to_string(i) + "\": {\"use\": [\"T\"]}";
        return text + "}}";
    };
    // Ties the sizes used here to the configured budget: when that figure changes, the scene and
    // the number in the message below must be worked out anew.
    ASSERT_EQ(budget, 1000u + 499u * 1000u);
    write({{"main.json", templateScene(499)}});
    EXPECT_EQ(rt::loadScene(dir / "main.json").loaded.placements, budget);
    write({{"main.json", templateScene(500)}});
    expectRefusal(dir / "main.json",
                  "main.json:502: the scene would bring in more than 500000 placements");

    // One name of 1,000 values of 2 MB: 2 GB, were it built.
    write({{"main.json", R"({"format": 1, "root": "root",
"templates": {"T": [{"name": ")" +
                             repeat("${P}", 1000) + R"(", "symbol": "e"}]},
"symbols": {"e": {}, "root": {"use": [
  {"template": "T", "with": {"P": ")" +
                             std::string(2'000'000, 'x') + R"("}}]}}})"}});
    // The file itself is only a little over 2 MB, so it is the text limit that stops it. Building
    // the name first would need about twice the address space the child has, and would show as
    // running out of memory.
    expectRefusal(dir / "main.json", "main.json:4: the scene would bring in more than " +
                                         std::to_string(rt::config::maxLoadNameBytes) +
                                         " bytes of names and places");

    // Two files of 4 MiB and a byte past them: the second include crosses.
    const std::uint64_t half = rt::config::maxLoadSceneBytes / 2;
    // Its own bytes count towards the budget, so b.json is made shorter by this size to bring the
    // three files to the limit exactly.
    const std::string mainText = R"({"format": 1, "root": "root",
"include": ["a.json",
  "b.json"], "symbols": {"root": {}}})";
    // Pads the caption until the file has exactly the bytes asked for. That must be no less than
    // head and tail together, or the unsigned subtraction wraps to a huge length.
    auto part = [](const std::string& symbol, std::uint64_t bytes) {
        std::string head = R"({"format": 1, "symbols": {")" + symbol +
                           R"(": {"art": {"w": 1, "h": 1, "caption": ")";
        std::string tail = "\"}}}}";
        return head + std::string(bytes - head.size() - tail.size(), 'c') + tail;
    };
    write({{"main.json", mainText},
           {"a.json", part("A", half)},
           {"b.json", part("B", half - mainText.size())}});
    EXPECT_EQ(rt::loadScene(dir / "main.json").loaded.sceneBytes, rt::config::maxLoadSceneBytes);
    write({{"main.json", mainText},
           {"a.json", part("A", half)},
           {"b.json", part("B", half - mainText.size() + 1)}});
    expectRefusal(dir / "main.json", "main.json:3: the scene would bring in more than " +
                                         std::to_string(rt::config::maxLoadSceneBytes) +
                                         " bytes of scene files");
}

} // namespace
