// Scene files: what a valid scene becomes, and that every broken one is refused with its file,
// its line and what was expected.
#include "runtime/SceneLoader.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Config.h"
#include "tests/support/BadFiles.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Classes the fixtures bind; they are never built here, so their factories make nothing.
void registerTestClasses() {
    // SetUp runs this before each test of the fixture, so within one run the same two names go
    // into the one shared registry many times. Registering a name again has to stay harmless for
    // the tests below to pass one after another.
    auto& registry = rt::ClassRegistry::instance();
    // The list holds the children the class requires, as dotted paths: "tree.star" asks for a
    // child "tree" whose own symbol places "star". The scenes about missing children below bind
    // this class and quote these paths, so a change here changes the messages they expect.
    registry.addFactory("loaderTestPage", [] { return nullptr; }, {"tree.star", "door"});
    registry.addFactory("loaderTestPlain", [] { return nullptr; });
}

using Files = std::map<std::string, std::string>;

// Each test gets its own object of this class and with it its own folder on disk. Tests write a
// set of files into it, load one of them and look at the result or at the message of the error.
class SceneFiles : public ::testing::Test {
protected:
    testsupport::TestFolder folder{"pb-scene"};
    // This member is initialised from folder, and members are initialised in the order they are
    // declared, so it has to stay below it.
    const fs::path dir = folder.path();

    void SetUp() override { registerTestClasses(); }

    // Names are relative to the test's folder and may hold subfolders, which are made on the way.
    // A file of the same name is overwritten, but files from an earlier call stay, so loops that
    // need a clean start empty the folder themselves.
    void write(const Files& files) {
        for (const auto& [name, text] : files) {
            fs::path p = dir / name;
            fs::create_directories(p.parent_path());
            // Binary mode keeps the line ends as written, which the expected line numbers count
            // on. The stream is a temporary, closed at the end of the statement, so the whole text
            // is on disk before a load reads it.
            std::ofstream(p, std::ios::binary) << text;
        }
    }
    // The message of loading main.json, or "" when it loads.
    std::string errorOf(const Files& files) {
        write(files);
        // Just SceneError is turned into text. An exception of another type passes through and
        // fails the test, so a loader that lets, say, a filesystem error escape is not mistaken
        // for one that refuses a scene properly.
        try {
            rt::loadScene(dir / "main.json");
        } catch (const rt::SceneError& e) {
            return e.what();
        }
        // Empty means loaded, so a test that expects a refusal must also check that the text is
        // not empty or holds a certain fragment.
        return "";
    }
};

// A scene with every feature: includes (one reached twice), a template, defaults, labels,
// actions, art spans and a bound class whose required children come from two frames.
const Files goodScene = {
    {"main.json", R"({
  "format": 1,
  "stage": { "width": 1024, "height": 768, "frameRate": 24 },
  "root": "rootClip",
  "include": ["parts/pages.json", "parts/common.json"],
  "symbols": {
    "rootClip": {
      "frames": 3,
      "labels": { "menu": 2 },
      "actions": { "1": "stop", "3": { "gotoAndPlay": "menu" } },
      "children": [
        { "name": "page", "symbol": "page01", "frames": [2, 3], "x": 10, "y": 20.5,
          "scale": 2, "alpha": 0.5, "visible": false, "touchable": false },
        { "symbol": "box" }
      ]
    }
  }
})"},
    {"parts/pages.json", R"({
  "format": 1,
  "include": ["common.json"],
  "symbols": {
    "page01": {
      "class": "loaderTestPage",
      "frames": 2,
      "use": [ { "template": "narration", "with": { "P": "01" } } ],
      "art": [ { "w": 100, "h": 50, "frames": 1, "color": "#102030", "caption": "one" },
               { "w": 10, "h": 5, "x": 3, "y": 4, "frames": [2, 2] } ],
      "children": [
        { "name": "tree", "symbol": "tree", "frames": 1 },
        { "name": "door", "symbol": "box", "frames": 2, "scaleX": 3, "touchChildren": false }
      ]
    },
    "tree": { "children": [ { "name": "star", "symbol": "box" } ] }
  }
})"},
    {"parts/common.json", R"({
  "format": 1,
  "templates": {
    "narration": [ { "name": "texte${P}FR", "symbol": "box", "y": 7 } ]
  },
  "symbols": { "box": { "art": { "w": 1, "h": 2 } } }
})"},
};

// The expected values are read off goodScene by hand, so an edit to that text must be matched
// here, including edits that merely move lines. The checks go from the stage to the root symbol,
// then to the bound page, then to the shared box.
TEST_F(SceneFiles, AValidSceneBecomesItsSymbolsWithDefaultsFilledIn) {
    write(goodScene);
    rt::SceneData scene = rt::loadScene(dir / "main.json");
    EXPECT_EQ(scene.stageWidth, 1024);
    EXPECT_EQ(scene.stageHeight, 768);
    EXPECT_EQ(scene.frameRate, 24);
    EXPECT_EQ(scene.rootSymbol, "rootClip");
    // The four are rootClip, page01, tree and box. The file that defines box is included by
    // main.json and again by pages.json; were it read twice, box would count as defined twice and
    // the load would fail.
    ASSERT_EQ(scene.symbols.size(), 4u);

    const rt::Symbol& root = *scene.symbols.at("rootClip");
    EXPECT_EQ(root.frameCount, 3);
    EXPECT_TRUE(root.autoplay) << "a symbol of several frames plays by itself unless told";
    EXPECT_EQ(root.labels.at("menu"), 2);
    ASSERT_EQ(root.actions.size(), 2u);
    // Actions are keyed by frame number even though JSON writes the keys as text: "1" becomes 1
    // and "3" becomes 3.
    EXPECT_EQ(root.actions.at(1).kind, rt::FrameAction::Kind::Stop);
    EXPECT_EQ(root.actions.at(3).kind, rt::FrameAction::Kind::GotoAndPlay);
    EXPECT_EQ(root.actions.at(3).label, "menu");
    ASSERT_EQ(root.children.size(), 2u);
    const rt::Placement& page = root.children[0];
    EXPECT_EQ(page.name, "page");
    // A pair of frames is taken as first and last, both included, so [2, 3] covers two frames.
    EXPECT_EQ(page.firstFrame, 2);
    EXPECT_EQ(page.lastFrame, 3);
    EXPECT_EQ(page.x, 10);
    EXPECT_EQ(page.y, 20.5);
    // The single key "scale" sets both axes; further down "scaleX" alone leaves the other axis at
    // 1.
    EXPECT_EQ(page.scaleX, 2);
    EXPECT_EQ(page.scaleY, 2);
    EXPECT_EQ(page.alpha, 0.5);
    EXPECT_FALSE(page.visible);
    // "touchable": false turns off mouseEnabled alone. The children of the clip keep their own
    // setting, governed by "touchChildren", so mouseChildren stays true.
    EXPECT_FALSE(page.mouseEnabled);
    EXPECT_TRUE(page.mouseChildren);
    EXPECT_EQ(page.place.line, 12) << "a placement remembers where it was written";
    const rt::Placement& box = root.children[1];
    EXPECT_EQ(box.firstFrame, 1) << "a placement without frames stands on all of them";
    EXPECT_EQ(box.lastFrame, 3);
    EXPECT_EQ(box.name, "");

    const rt::Symbol& p = *scene.symbols.at("page01");
    EXPECT_EQ(p.className, "loaderTestPage");
    // One child comes from the template and two from the page's own list. Their order in the
    // vector is checked by index below, so template children have to go in ahead of the others.
    ASSERT_EQ(p.children.size(), 3u);
    EXPECT_EQ(p.children[0].name, "texte01FR") << "template uses come first, ${P} replaced";
    EXPECT_EQ(p.children[0].y, 7);
    // The template's placement names no frames, so it takes the span of the symbol that uses it:
    // page01 has 2 frames, which gives 1 to 2. The template itself has no frame count of its own.
    EXPECT_EQ(p.children[0].lastFrame, 2);
    EXPECT_EQ(p.children[1].name, "tree");
    EXPECT_EQ(p.children[2].scaleX, 3);
    EXPECT_EQ(p.children[2].scaleY, 1);
    EXPECT_FALSE(p.children[2].mouseChildren);
    ASSERT_EQ(p.art.size(), 2u);
    EXPECT_EQ(p.art[0].box.color, 0x102030u);
    EXPECT_EQ(p.art[0].box.caption, "one");
    // A single number for "frames" means that one frame, so "frames": 1 starts and ends on 1
    // although the symbol has 2.
    EXPECT_EQ(p.art[0].lastFrame, 1);
    EXPECT_EQ(p.art[1].box.rect.x, 3);
    EXPECT_EQ(p.art[1].box.rect.y, 4);
    EXPECT_EQ(p.art[1].box.rect.width, 10);
    EXPECT_EQ(p.art[1].box.color, 0x808080u) << "art is grey unless told";

    const rt::Symbol& b = *scene.symbols.at("box");
    // With no "frames" key a symbol has one frame, and a symbol of one frame does not play by
    // itself, unlike rootClip with its 3.
    EXPECT_EQ(b.frameCount, 1);
    EXPECT_FALSE(b.autoplay);
    // Here "art" is a lone object and not a list; it has to load as a list of one box.
    ASSERT_EQ(b.art.size(), 1u);
    EXPECT_EQ(b.art[0].lastFrame, 1);
    // The file is reached as "parts/common.json" from main.json and as "common.json" from the
    // parts folder. Both have to come down to one normalised path, which is also what error
    // messages show.
    EXPECT_EQ(b.place.file, (dir / "parts/common.json").lexically_normal().string());
}

TEST_F(SceneFiles, TheLoaderTriesTheNameWithJsonAfterTheNameAsGiven) {
    write(goodScene);
    // No file "main" exists in the folder, so the load succeeds just because main.json is tried
    // next.
    EXPECT_EQ(rt::loadScene(dir / "main").rootSymbol, "rootClip");
}

TEST_F(SceneFiles, ParsingTextResolvesIncludesInTheGivenFolder) {
    // The text parsed below uses nothing but parts/common.json from these files. Its own name,
    // inline.json, exists nowhere on disk, so the include can be found through the folder passed
    // as third argument alone.
    write(goodScene);
    rt::SceneData scene = rt::parseScene(R"({"format": 1, "root": "r", "include":
        ["parts/common.json"], "symbols": {"r": {"use": [{"template": "narration",
        "with": {"P": "02"}}]}}})",
                                         "inline.json", dir);
    // The symbol has no "children" key at all: its one child comes from a template that was
    // defined in the included file, with P replaced by "02".
    ASSERT_EQ(scene.symbols.at("r")->children.size(), 1u);
    EXPECT_EQ(scene.symbols.at("r")->children[0].name, "texte02FR");
    EXPECT_EQ(scene.stageWidth, 1280) << "the stage has its default size when not given";
    EXPECT_EQ(scene.frameRate, 30);
}

// One scene that must be refused. The files must include main.json, since that is what errorOf
// loads, and each expected fragment is looked for anywhere in the message, because the path of the
// test's folder stands before the file name.
struct Broken {
    const char* what;
    Files files;
    std::vector<std::string> expected; // fragments of the message, the first "FILE:LINE:"
};

// A main file with one symbol "r" whose body is `body` on line 3.
std::string mainWith(const std::string& symbols, const std::string& extraTop = "") {
    return "{\"format\": 1, \"root\": \"r\"," + extraTop + "\n\"symbols\": {\n" + symbols + "\n}}";
}

const std::vector<Broken> brokenScenes = {
    {"a missing comma",
     {{"main.json", "{\"format\": 1,\n\"root\": \"r\"\n\"symbols\": {}}"}},
     {"main.json:3:", "bad JSON at column 1", "expected '}'"}},
    {"text cut short",
     {{"main.json", "{\"format\": 1,\n\"symbols\": {\"r\": {"}},
     {"main.json:2:", "bad JSON"}},
    {"values nested too deeply",
     {{"main.json", "{\"format\": 1, \"root\": \"r\", \"symbols\": {},\n\"stage\": " +
                        std::string(500, '[') + std::string(500, ']') + "}"}},
     {"main.json:2:", "nested more than 100 deep"}},
    {"a key given twice",
     {{"main.json", mainWith("\"r\": {\"frames\": 2,\n\"frames\": 3}")}},
     {"main.json:4:", "\"frames\" is given twice"}},
    {"no format",
     {{"main.json", "{\"root\": \"r\", \"symbols\": {}}"}},
     {"main.json:1:", "\"format\": 1"}},
    {"a later format",
     {{"main.json", "{\"format\": 2,\n\"root\": \"r\", \"symbols\": {}}"}},
     {"main.json:1:", "\"format\" must be 1, not 2"}},
    {"no root",
     {{"main.json", "{\"format\": 1,\n\"symbols\": {}}"}},
     {"main.json:1:", "needs \"root\""}},
    {"a root that is not defined",
     {{"main.json", mainWith("\"s\": {}")}},
     {"main.json:1:", "root symbol \"r\" is not defined"}},
    {"no symbols",
     {{"main.json", "{\"format\": 1, \"root\": \"r\"}"}},
     {"main.json:1:", "needs \"symbols\""}},
    {"an unknown top-level key",
     {{"main.json", mainWith("\"r\": {}", "\n\"scenes\": [],")}},
     {"main.json:2:", "unknown key \"scenes\" in a scene file", "expected one of: format"}},
    {"an unknown symbol key",
     {{"main.json", mainWith("\"r\": {\"frame\": 2}")}},
     {"main.json:3:", "unknown key \"frame\" in symbol \"r\"", "frames"}},
    {"an unknown placement key",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"symbol\": \"r2\",\n\"colour\": 1}]},"
                             "\n\"r2\": {}")}},
     {"main.json:5:", "unknown key \"colour\" in a placement"}},
    {"a position given as text",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"symbol\": \"r2\", \"x\": \"10\"}]},"
                             "\n\"r2\": {}")}},
     {"main.json:4:", "\"x\" must be a number, not a string"}},
    {"frames given as a fraction",
     {{"main.json", mainWith("\"r\": {\"frames\": 2.5}")}},
     {"main.json:3:", "\"frames\" must be a whole number >= 1, not 2.5"}},
    {"zero frames",
     {{"main.json", mainWith("\"r\": {\"frames\": 0}")}},
     {"main.json:3:", "\"frames\" must be a whole number >= 1, not 0"}},
    {"visibility as a number",
     {{"main.json", mainWith("\"r\": {\"children\": [{\"symbol\": \"r\",\n\"visible\": 1}]}")}},
     {"main.json:4:", "\"visible\" must be true or false"}},
    {"a placement without a symbol",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"name\": \"a\"}]}")}},
     {"main.json:4:", "a placement needs \"symbol\""}},
    {"an unknown symbol",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"symbol\": \"nothere\"}]}")}},
     {"main.json:4:", "unknown symbol \"nothere\""}},
    {"an unknown template",
     {{"main.json", mainWith("\"r\": {\"use\": [\n\"nothere\"]}")}},
     {"main.json:4:", "unknown template \"nothere\""}},
    {"a template parameter not given",
     {{"main.json",
       mainWith("\"r\": {\"use\": [\n{\"template\": \"t\"}]}",
                "\n\"templates\": {\"t\": [{\"name\": \"a${P}\", \"symbol\": \"r\"}]},")}},
     {"main.json:5:", "template \"t\" uses ${P} but this use gives no \"P\""}},
    {"a template placing an unknown symbol",
     {{"main.json", mainWith("\"r\": {\"use\": [\n{\"template\": \"t\", \"with\": {\"P\": "
                             "\"1\"}}]}",
                             "\n\"templates\": {\"t\": [\n{\"symbol\": \"s${P}\"}]},")}},
     {"main.json:6:", "unknown symbol \"s1\"", "placed by template \"t\" at ", "main.json:3"}},
    {"an unknown class",
     {{"main.json", mainWith("\"r\": {\n\"class\": \"noSuchClass\"}")}},
     {"main.json:4:", "unknown class \"noSuchClass\""}},
    {"a span beyond the parent's frames",
     {{"main.json",
       mainWith("\"r\": {\"frames\": 6, \"children\": [\n{\"name\": \"a\", \"symbol\": \"s\", "
                "\"frames\": [5, 7]}]},\n\"s\": {}")}},
     {"main.json:4:", "frames [5, 7] of \"a\"", "outside the frames of symbol \"r\" (1 to 6)"}},
    {"a template span beyond the user's frames",
     {{"main.json", mainWith("\"r\": {\"use\": [\n\"t\"]}",
                             "\n\"templates\": {\"t\": [{\"symbol\": \"r\", \"frames\": 2}]},")}},
     {"main.json:5:", "frames [2, 2]", "(1 to 1)"}},
    {"a span that ends before it starts",
     {{"main.json", mainWith("\"r\": {\"frames\": 6, \"children\": [{\"symbol\": \"r\",\n"
                             "\"frames\": [4, 2]}]}")}},
     {"main.json:4:", "[4, 2] ends before it starts"}},
    {"a label beyond the last frame",
     {{"main.json", mainWith("\"r\": {\"frames\": 3, \"labels\": {\n\"Loop\": 4}}")}},
     {"main.json:4:", "label \"Loop\" must be a whole number from 1 to 3, not 4"}},
    {"two labels on one frame",
     {{"main.json", mainWith("\"r\": {\"frames\": 3, \"labels\": {\"a\": 2,\n\"b\": 2}}")}},
     {"main.json:4:", "labels \"a\" and \"b\" both stand on frame 2"}},
    {"an action beyond the last frame",
     {{"main.json", mainWith("\"r\": {\"frames\": 3, \"actions\": {\n\"200\": \"stop\"}}")}},
     {"main.json:4:", "action frame \"200\" must be a frame number from 1 to 3"}},
    {"an action going to a missing label",
     {{"main.json", mainWith("\"r\": {\"frames\": 3, \"actions\": {\n\"1\": {\"gotoAndPlay\": "
                             "\"Loop\"}}}")}},
     {"main.json:4:", "gotoAndPlay names the label \"Loop\", which symbol \"r\" does not have"}},
    {"an unknown action",
     {{"main.json", mainWith("\"r\": {\"frames\": 3, \"actions\": {\n\"1\": \"play\"}}")}},
     {"main.json:4:", "an action must be \"stop\""}},
    {"an art box without a size",
     {{"main.json", mainWith("\"r\": {\"art\": {\n\"w\": 4}}")}},
     {"main.json:3:", "an art box needs \"h\""}},
    {"a bad colour",
     {{"main.json", mainWith("\"r\": {\"art\": {\"w\": 4, \"h\": 4,\n\"color\": \"red\"}}")}},
     {"main.json:4:", "\"color\" must be \"#rrggbb\", not \"red\""}},
    {"two art boxes on one frame",
     {{"main.json", mainWith("\"r\": {\"frames\": 4, \"art\": [{\"w\": 1, \"h\": 1, \"frames\": "
                             "[1, 2]},\n{\"w\": 1, \"h\": 1, \"frames\": [2, 4]}]}")}},
     {"main.json:4:", "two art boxes stand on frame 2"}},
    {"a symbol containing itself",
     {{"main.json", mainWith("\"r\": {\"children\": [{\"symbol\": \"a\"}]},\n\"a\": {\"children\":"
                             " [{\"symbol\": \"b\"}]},\n\"b\": {\"children\": [\n{\"symbol\": "
                             "\"a\"}]}")}},
     {"main.json:6:", "symbol \"a\" contains itself: \"a\" places \"b\" places \"a\""}},
    {"a missing required child",
     {{"main.json",
       mainWith("\"r\": {\"children\": [{\"symbol\": \"p\"}]},\n\"p\": {\"class\": "
                "\"loaderTestPage\", \"children\": [{\"name\": \"door\", \"symbol\": \"e\"}]},"
                "\n\"e\": {}")}},
     {"main.json:4:", "symbol \"p\" (class \"loaderTestPage\") must place a child \"tree\"",
      "the class needs \"tree.star\""}},
    {"a missing required grandchild",
     {{"main.json",
       mainWith("\"r\": {},\n\"p\": {\"class\": \"loaderTestPage\", \"children\": [{\"name\": "
                "\"door\", \"symbol\": \"e\"}, {\"name\": \"tree\", \"symbol\": \"e\"}]},"
                "\n\"e\": {}")}},
     {"main.json:4:", "must place a child \"star\" under \"tree\""}},
    {"an include that cannot be read",
     {{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"missing.json\"],")}},
     {"main.json:2:", "cannot read the included file", "missing.json"}},
    {"an include that includes itself",
     {{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"a.json\"],")},
      {"a.json", "{\"format\": 1, \"symbols\": {},\n\"include\": [\"main.json\"]}"}},
     {"a.json:2:", "the include \"main.json\" includes itself"}},
    {"a symbol defined in two files",
     {{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"a.json\"],")},
      {"a.json", "{\"format\": 1, \"symbols\": {\n\n\"r\": {}}}"}},
     {"a.json:3:", "symbol \"r\" is defined twice (also at ", "main.json:4)"}},
    {"an error inside an included file",
     {{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"sub/a.json\"],")},
      {"sub/a.json", "{\"format\": 1, \"symbols\": {\"s\": {\n\"frames\": \"two\"}}}"}},
     {"a.json:2:", "\"frames\" must be a whole number >= 1, not a string"}},
    {"an empty include",
     {{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"\"],")}},
     {"main.json:2: an include is empty: it must name a file"}},
    // Names the trace could not print unambiguously: a trace line is fields split at white
    // space, a path joins names with "." and writes an unnamed object as "#" and its index.
    {"an instance name holding a line break",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"name\": \"a\\nb\", \"symbol\": "
                             "\"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"a\\nb\" cannot be told apart in the trace: it holds a "
      "control character (U+000A)"}},
    {"an instance name holding a tab",
     {{"main.json",
       mainWith(
           "\"r\": {\"children\": [\n{\"name\": \"a\\tb\", \"symbol\": \"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"a\\tb\"", "(U+0009)"}},
    {"an instance name holding a space",
     {{"main.json",
       mainWith("\"r\": {\"children\": [\n{\"name\": \"a b\", \"symbol\": \"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"a b\" cannot be told apart in the trace: it holds white "
      "space (U+0020), which ends a field of the trace"}},
    {"an instance name holding a no-break space",
     {{"main.json", mainWith("\"r\": {\"children\": [\n{\"name\": \"a\\u00a0b\", \"symbol\": "
                             "\"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"a\\u00a0b\"", "white space (U+00A0)"}},
    {"an instance name holding a dot",
     {{"main.json",
       mainWith("\"r\": {\"children\": [\n{\"name\": \"a.b\", \"symbol\": \"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"a.b\" cannot be told apart in the trace: it holds \".\", "
      "which the trace writes between the names of a path"}},
    {"an instance name that starts with #",
     {{"main.json",
       mainWith("\"r\": {\"children\": [\n{\"name\": \"#0\", \"symbol\": \"e\"}]},\n\"e\": {}")}},
     {"main.json:4: the instance name \"#0\" cannot be told apart in the trace: it starts with "
      "\"#\", as the trace writes an object without a name"}},
    {"an instance name that a template's parameter breaks",
     {{"main.json",
       mainWith(
           "\"r\": {\"use\": [\n{\"template\": \"t\", \"with\": {\"P\": \"1 2\"}}]},\n\"e\": {}",
           "\n\"templates\": {\"t\": [{\"name\": \"page${P}\", \"symbol\": \"e\"}]},")}},
     {"main.json:5: the instance name \"page1 2\" cannot be told apart in the trace: it holds "
      "white space (U+0020), which ends a field of the trace (placed by template \"t\" at ",
      "main.json:2)"}},
    {"an instance name that a template's parameter starts with #",
     {{"main.json",
       mainWith("\"r\": {\"use\": [\n{\"template\": \"t\", \"with\": {\"P\": \"#\"}}]},\n\"e\": {}",
                "\n\"templates\": {\"t\": [{\"name\": \"${P}1\", \"symbol\": \"e\"}]},")}},
     {"main.json:5: the instance name \"#1\"", "it starts with \"#\""}},
    // The root clip is named after its symbol.
    {"a root symbol the trace cannot print",
     {{"main.json", "{\"format\": 1,\n\"root\": \"r.x\",\n\"symbols\": {\"r.x\": {}}}"}},
     {"main.json:2: the root symbol \"r.x\" cannot name the root clip in the trace: it holds "
      "\".\""}},
    // Labels follow the same rule: a trace line writes them as a field.
    {"a label that forges trace lines",
     {{"main.json",
       mainWith("\"r\": {\"frames\": 2, \"labels\": {\n\"go\\n0 exit\\n0 sound start 99 "
                "forged.mp3\": 2}}")}},
     {"main.json:4: the label \"go\\n0 exit\\n0 sound start 99 forged.mp3\" cannot be told apart "
      "in the trace: it holds a control character (U+000A)"}},
    {"a label holding a carriage return",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"a\\rb\": 1}}")}},
     {"main.json:4: the label \"a\\rb\"", "(U+000D)"}},
    {"a label holding a line separator",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"a\\u2028b\": 1}}")}},
     {"main.json:4: the label \"a\\xe2\\x80\\xa8b\"", "white space (U+2028)"}},
    {"a label holding a next-line control",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"a\\u0085b\": 1}}")}},
     {"main.json:4: the label \"a\\xc2\\x85b\"", "control character (U+0085)"}},
    {"a label holding a space",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"a b\": 1}}")}},
     {"main.json:4: the label \"a b\" cannot be told apart in the trace: it holds white space "
      "(U+0020), which ends a field of the trace"}},
    {"a label holding an ideographic space",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"a\\u3000b\": 1}}")}},
     {"main.json:4: the label", "white space (U+3000)"}},
    {"a label that reads as no label",
     {{"main.json", mainWith("\"r\": {\"labels\": {\n\"-\": 1}}")}},
     {"main.json:4: the label \"-\" cannot be told apart in the trace: it is \"-\", which the "
      "trace writes for no label"}},
};

TEST_F(SceneFiles, BrokenScenesAreRefusedNamingFileLineAndWhatWasExpected) {
    for (const Broken& b : brokenScenes) {
        // Files of the case before would otherwise stay: a leftover a.json, for example, could
        // satisfy an include that the next case means to be missing, or bring in symbols of its
        // own.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string message = errorOf(b.files);
        // A scene that loads ends the whole test here, because comparing fragments with an empty
        // message would say nothing useful. A fragment that is missing is reported and the loop
        // goes on, so one run shows every wrong message up to that point.
        ASSERT_FALSE(message.empty()) << b.what << ": the scene loaded without complaint";
        for (const std::string& fragment : b.expected)
            EXPECT_NE(message.find(fragment), std::string::npos)
                << b.what << ": the message should hold \"" << fragment << "\" but is:\n"
                << message;
    }
}

TEST_F(SceneFiles, TheErrorCarriesTheFileAndLineApart) {
    try {
        rt::parseScene(
            "{\"format\": 1, \"root\": \"r\",\n\"symbols\": {\"r\": {\n\"frames\": -1}}}",
            "text.json", dir);
        // FAIL returns from the test and throws nothing by default, so this line is reached just
        // when the parser accepted the text, and the catch below does not see it.
        FAIL() << "a negative frame count was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_EQ(e.file(), "text.json");
        EXPECT_EQ(e.line(), 3);
    }
}

TEST_F(SceneFiles, AMissingMainFileIsASceneErrorNamingIt) {
    try {
        // The test writes no files, so the folder is empty. The missing file has to surface as a
        // SceneError, not as an error of the file system or as an empty scene.
        rt::loadScene(dir / "absent.json");
        FAIL() << "a missing scene file loaded";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.json"), std::string::npos) << e.what();
    }
}

// Lines stay right after numbers, strings and nested values at the ends of lines.
TEST_F(SceneFiles, LinesAreCountedExactlyAfterEveryKindOfValue) {
    // Each value ends its line, and two of them hold a line break inside. A parser that notes the
    // line after reading a value, or after skipping the white space behind it, would say 4 or 5
    // here.
    for (const char* tail : {"1", "\"s\"", "true", "null", "[1,\n2]", "{\"k\":\n1}", "-2.5e3"}) {
        std::string text = std::string("{\"format\": 1,\n\"root\": \"r\",\n\"stage\": {\"x0\": ") +
                           tail + "\n},\n\"symbols\": {}}";
        try {
            rt::parseScene(text, "t.json", dir);
            FAIL() << "an unknown stage key was accepted";
        } catch (const rt::SceneError& e) {
            EXPECT_EQ(e.line(), 3) << "after a value " << tail << ": " << e.what();
        }
    }
}

// Long chains of symbols are checked without deep recursion, and their cycle told briefly.
TEST_F(SceneFiles, ALongCycleOfSymbolsIsFoundAndToldBriefly) {
    const int n = 20000;
    std::string symbols;
    for (int i = 0; i < n; ++i)
        symbols += (i ? ",\n" : "") + std::string("\"s") + std::to_string(i) +
                   "\": {\"children\": [{\"symbol\": \"s" + std::to_string((i + 1) % n) + "\"}]}";
    std::string text = "{\"format\": 1, \"root\": \"s0\", \"symbols\": {\n" + symbols + "}}";
    try {
        rt::parseScene(text, "chain.json", dir);
        FAIL() << "a cycle of " << n << " symbols was accepted";
    } catch (const rt::SceneError& e) {
        std::string message = e.what();
        EXPECT_EQ(e.line(), n + 1) << "the placement that closes the cycle is on the last line";
        // The message starts the ring at s0, the symbol the walk entered first, although the line
        // it gives is that of the last placement.
        EXPECT_NE(message.find("symbol \"s0\" contains itself: \"s0\" places \"s1\" places"),
                  std::string::npos)
            << message.substr(0, 300);
        // Written out whole, a chain of 20000 names would take well over 100000 characters; the
        // bound leaves room for the first few links and little more.
        EXPECT_LT(message.size(), 400u) << "the chain is shortened";
    }
}

// A chain of clips inside clips deeper than anything an editor makes is refused before it is
// built: building it would exhaust the call stack.
TEST_F(SceneFiles, ClipsNestedTooDeepAreRefusedNamingTheOuterSymbol) {
    // There is no ring here, so the check for cycles has nothing to find and the depth alone must
    // stop the scene. The loader itself has to get through 50000 levels without one call per
    // level, or the test would crash instead of failing.
    const int n = 50000;
    std::string symbols;
    for (int i = 0; i < n; ++i)
        symbols += "\"s" + std::to_string(i) + "\": {\"children\": [{\"symbol\": \"s" +
                   std::to_string(i + 1) + "\"}]},\n";
    // The loop ends each symbol with a comma, so this last one both closes the list properly and
    // gives s49999 a symbol to place. With it the chain has 50001 symbols and no unknown names.
    symbols += "\"s" + std::to_string(n) + "\": {}";
    std::string text = "{\"format\": 1, \"root\": \"s0\", \"symbols\": {\n" + symbols + "}}";
    try {
        rt::parseScene(text, "deep.json", dir);
        FAIL() << "clips nested " << n << " deep were accepted";
    } catch (const rt::SceneError& e) {
        std::string message = e.what();
        // These checks are loose on purpose of scale alone; the exact symbol and line for chains
        // too deep are checked further down.
        EXPECT_NE(message.find("deep.json:"), std::string::npos) << message;
        EXPECT_NE(message.find("nested more than"), std::string::npos) << message;
    }
}

// Symbols s0 ... s(n-1), each placing the next `copies` times on its every frame.
std::string chainScene(int n, int copies) {
    // With c copies, a symbol holds itself plus c times what the next one holds. For n = 3 and 2
    // copies that is 1 for s2, 3 for s1 and 7 for s0.
    std::string symbols;
    for (int i = 0; i < n; ++i) {
        std::string children;
        // The test on i + 1 leaves the last symbol without children, so no placement names a
        // symbol past the end of the chain.
        for (int c = 0; i + 1 < n && c < copies; ++c)
            children +=
                std::string(c ? ", " : "") + "{\"symbol\": \"s" + std::to_string(i + 1) + "\"}";
        // One symbol a line, after a first line that holds the format and root: symbol i stands on
        // line i + 2.
        symbols += (i ? ",\n" : "") + std::string("\"s") + std::to_string(i) +
                   "\": {\"children\": [" + children + "]}";
    }
    return "{\"format\": 1, \"root\": \"s0\", \"symbols\": {\n" + symbols + "}}";
}

// A small file of 30 symbols whose clips double at every level would build 2^30 clips and
// exhaust memory:
// it is refused from the symbol graph alone, at the first symbol that would build too many.
TEST_F(SceneFiles, AScenePastTheLimitOfClipsAtOnceIsRefusedAtItsSymbol) {
    // From the leaf up the counts are 1, 3, 7 and so on: symbol i holds 2^(30 - i) - 1 clips. That
    // makes 65535 for s14, still within the limit, and 131071 for s13, the first past it.
    std::string text = chainScene(30, 2);
    ASSERT_LT(text.size(), 3000u) << "the file itself is small";
    try {
        rt::parseScene(text, "doubling.json", dir);
        FAIL() << "a scene of 2^30 clips was accepted";
    } catch (const rt::SceneError& e) {
        std::string message = e.what();
        // s13 holds 2^17 - 1 clips, the first count past 100000 counting from the leaf.
        EXPECT_EQ(e.file(), "doubling.json");
        EXPECT_EQ(e.line(), 15) << message;
        EXPECT_NE(message.find("doubling.json:15: symbol \"s13\" would build more than 100000 "
                               "clips at once (on its frame 1"),
                  std::string::npos)
            << message;
    }
}

// Clips count on each frame apart; a scene may build exactly the limit.
TEST_F(SceneFiles, ClipsAtOnceAreCountedFrameByFrameUpToTheLimit) {
    // tens: 11111 clips each (a leaf placed ten times, five levels deep).
    const std::string tens =
        R"("t0": {}, "t1": {"children": [)" + std::string(R"({"symbol": "t0"},)") +
        R"({"symbol": "t0"}, {"symbol": "t0"}, {"symbol": "t0"}, {"symbol": "t0"},
        {"symbol": "t0"}, {"symbol": "t0"}, {"symbol": "t0"}, {"symbol": "t0"}, {"symbol": "t0"}]})";
    std::string levels = tens;
    // Each level places the one below ten times and adds itself: t1 holds 11 clips, t2 holds 1 +
    // 10 x 11 = 111, t3 holds 1111 and t4 holds 11111.
    for (int i = 2; i <= 4; ++i) {
        std::string below = "{\"symbol\": \"t" + std::to_string(i - 1) + "\"}";
        std::string children;
        for (int c = 0; c < 10; ++c)
            children += (c ? ", " : "") + below;
        levels += ",\n\"t" + std::to_string(i) + "\": {\"children\": [" + children + "]}";
    }
    // The root counts as a clip too, so a scene made here holds one more than its children add up
    // to. Its symbol is written last, after all the levels it can place.
    auto rootWith = [&](const std::string& children, int frames) {
        return "{\"format\": 1, \"root\": \"r\", \"symbols\": {" + levels +
               ",\n\"r\": {\"frames\": " + std::to_string(frames) + ", \"children\": [" + children +
               "]}}}";
    };
    auto copies = [](int n, const std::string& placement) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i ? ", " : "") + placement;
        return out;
    };
    const std::string t4 = R"({"symbol": "t4"})";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // Nine t4 and the root make 9 x 11111 + 1 = 100000, which still loads; one more leaf makes
    // 100001. Five t4 on a frame make 55556, so ten may share a scene when they never share a
    // frame, whereas the overlap on frame 2 gives 10 x 11111 + 1 = 111111. Adding up placements
    // without regard to frames would refuse the third case, and looking at frame 1 alone would
    // accept the fourth.
    const Case cases[] = {
        {"exactly the limit: the root and nine clips of 11111", rootWith(copies(9, t4), 1), true},
        {"one clip past the limit", rootWith(copies(9, t4) + R"(, {"symbol": "t0"})", 1), false},
        {"ten clips of 11111 on two frames, five on each",
         rootWith(copies(5, R"({"symbol": "t4", "frames": 1})") + ", " +
                      copies(5, R"({"symbol": "t4", "frames": [2, 3]})"),
                  3),
         true},
        {"ten clips of 11111 whose frames overlap on frame 2",
         rootWith(copies(5, R"({"symbol": "t4", "frames": [1, 2]})") + ", " +
                      copies(5, R"({"symbol": "t4", "frames": [2, 3]})"),
                  3),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        try {
            rt::parseScene(c.text, "count.json", dir);
        } catch (const rt::SceneError& e) {
            message = e.what();
        }
        // The refusals must name the root symbol, because t4 with its 11111 clips is well within
        // the limit by itself.
        if (c.loads) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find("symbol \"r\" would build more than 100000 clips at once"),
                      std::string::npos)
                << message;
        }
    }
    std::string message;
    try {
        // The case with the overlap is parsed once more to look at the frame it names. Frames 1
        // and 3 hold 55556 clips each, so frame 2 is the one that goes over. The index is fixed,
        // so a case added ahead of it in the table must move it.
        rt::parseScene(cases[3].text, "count.json", dir);
    } catch (const rt::SceneError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("(on its frame 2,"), std::string::npos) << message;
}

// A path a scene file names stays inside the assets folder, checked before anything is opened:
// the refused file's text never shows in the message.
TEST_F(SceneFiles, IncludesThatLeaveTheAssetsFolderAreRefusedBeforeTheyAreOpened) {
    // The bound is a subfolder of the test's folder, so that outside.json can lie next to it: a
    // file that really exists and could be read if the check let it through.
    const fs::path assets = dir / "assets";
    // This text is no JSON, so a loader that opened the file would fail on it and might quote it;
    // the last check of the loop looks for exactly these bytes in the message.
    const std::string secret = "SECRET-BYTES-OF-ANOTHER-FILE";
    const std::string part = "{\"format\": 1, \"symbols\": {}}";
    struct Case {
        const char* include;
        const char* from; // the file that names it, under assets/
        bool allowed;
        const char* says;
    };
    // The path depends on where the test's folder lies, so it is built at run time. The table
    // below keeps a bare pointer into this string, which therefore has to live as long as the
    // table.
    const std::string absolute = (dir / "outside.json").string();
    // Includes are resolved from the folder of the file that names them. From parts/inner.json,
    // "../b.json" is assets/b.json and is allowed, while "../../outside.json" goes one folder
    // higher and is not. Refusing each path that holds ".." would break the second and third
    // cases.
    const Case cases[] = {
        {"parts/a.json", "main.json", true, ""},
        {"parts/../parts/a.json", "main.json", true, ""},
        {"../b.json", "parts/inner.json", true, ""}, // up, but still inside the folder
        {"../outside.json", "main.json", false, "leaves the assets folder"},
        {"parts/../../outside.json", "main.json", false, "leaves the assets folder"},
        {"../../outside.json", "parts/inner.json", false, "leaves the assets folder"},
        {absolute.c_str(), "main.json", false, "is an absolute path"},
        {"/etc/passwd", "parts/inner.json", false, "is an absolute path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.include);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string includeLine = "\n\"include\": [\"" + std::string(c.include) + "\"],";
        Files files = {
            {"outside.json", secret}, {"assets/parts/a.json", part}, {"assets/b.json", part}};
        if (std::string(c.from) == "main.json") {
            files["assets/main.json"] = mainWith("\"r\": {}", includeLine);
        } else {
            // The main file is plain here and leads to parts/inner.json, so the include under test
            // is resolved from a folder below the assets folder.
            files["assets/main.json"] =
                mainWith("\"r\": {}", "\n\"include\": [\"parts/inner.json\"],");
            // In this file the include is the last key, and JSON allows no comma before the
            // closing brace, so the one at the end of includeLine is cut off.
            files["assets/parts/inner.json"] = "{\"format\": 1, \"symbols\": {}," +
                                               includeLine.substr(0, includeLine.size() - 1) + "}";
        }
        write(files);
        std::string message;
        try {
            // The second argument is the folder that includes may not leave.
            rt::loadScene(assets / "main.json", assets);
        } catch (const rt::SceneError& e) {
            message = e.what();
        }
        if (c.allowed) {
            EXPECT_EQ(message, "");
            continue;
        }
        // The message must begin with the file that holds the include, not with the file started
        // or the file refused. Searching backwards from position 0 can match at the very start
        // alone, so this compares the beginning.
        const std::string place = (assets / c.from).string() + ":2: the include ";
        EXPECT_EQ(message.rfind(place, 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find(secret), std::string::npos) << "the file was read: " << message;
    }
}

// The folder counts, not the file started: a scene started from elsewhere (a test fixture,
// --scene) may include the assets folder's files, and nothing outside it; absolute paths are
// refused even when no folder is given.
TEST_F(SceneFiles, TheAssetsFolderBoundsIncludesWhereverTheStartedFileLies) {
    // The three files that get started lie in a fixtures folder beside the assets folder, so the
    // folder of the started file and the folder that bounds includes differ.
    write(
        {{"assets/common.json", "{\"format\": 1, \"symbols\": {}}"},
         {"fixtures/beside.json", "{\"format\": 1, \"symbols\": {}}"},
         {"fixtures/in.json", mainWith("\"r\": {}", "\n\"include\": [\"../assets/common.json\"],")},
         {"fixtures/out.json", mainWith("\"r\": {}", "\n\"include\": [\"beside.json\"],")},
         {"fixtures/abs.json",
          mainWith("\"r\": {}",
                   "\n\"include\": [\"" + (dir / "assets/common.json").string() + "\"],")}});
    // This include climbs out of the fixtures folder but ends inside the assets folder, which is
    // what counts.
    EXPECT_NO_THROW(rt::loadScene(dir / "fixtures/in.json", dir / "assets"));
    // The included file exists and lies right beside the one started, yet it is outside the assets
    // folder. The same file loads on the next line, where no folder is given, so the bound is the
    // one thing that refuses it.
    EXPECT_THROW(rt::loadScene(dir / "fixtures/out.json", dir / "assets"), rt::SceneError);
    EXPECT_NO_THROW(rt::loadScene(dir / "fixtures/out.json")) << "no folder given: no bound";
    // The target exists and no bound is set, so the refusal rests on the path being absolute.
    EXPECT_THROW(rt::loadScene(dir / "fixtures/abs.json"), rt::SceneError);
}

// Names the trace tells apart load; a bad name's message shows it escaped and cut short.
TEST_F(SceneFiles, NamesTheTraceCanPrintLoadAndABadOneIsShownEscapedAndShort) {
    std::string children;
    // These come close to the refused names without being any: "#" is barred at the start of a
    // name but not inside it, letters beyond ASCII are no white space, and an empty name stands
    // for an unnamed object.
    for (const char* name : {"no\u00ebl", "a#1", "a-b_c", "\u03a9", ""})
        children += std::string(children.empty() ? "" : ", ") + "{\"name\": \"" + name +
                    "\", \"symbol\": \"e\"}";
    write({{"main.json", mainWith("\"r\": {\"children\": [" + children + "]},\n\"e\": {}")}});
    EXPECT_EQ(rt::loadScene(dir / "main.json").symbols.at("r")->children.size(), 5u);

    // The doubled backslash puts an escape into the JSON, not a real line break, so the file keeps
    // its lines and the parsed name ends in U+000A after 100000 letters.
    const std::string message =
        errorOf({{"main.json",
                  mainWith("\"r\": {\"children\": [\n{\"name\": \"" + std::string(100000, 'x') +
                           "\\n" + "\", \"symbol\": \"e\"}]},\n\"e\": {}")}});
    EXPECT_NE(message.find("main.json:4: the instance name \"xxx"), std::string::npos)
        << message.substr(0, 200);
    EXPECT_LT(message.size(), 300u) << "a long name is cut";
    // The offending character is the last of the name, far behind the part that is shown, so the
    // message has to tell it apart from the shortened name.
    EXPECT_NE(message.find("(U+000A)"), std::string::npos) << message;
}

// Labels that stay one field of the trace load, whatever else they hold.
TEST_F(SceneFiles, LabelsTheTraceCanPrintLoad) {
    // Two of these, "a.b" and "#1", are refused as instance names but allowed as labels, since a
    // label is a field by itself and no part of a path. "-x" is allowed because just a lone "-"
    // reads as no label.
    const std::vector<std::string> labels = {"mainMenu", "stop_logo", "histoire001", "a.b",   "#1",
                                             "-x",       "x=1",       "no\u00ebl",   "\u03a9"};
    std::string written;
    // Two labels may not stand on one frame, so label i goes on frame i + 1, and the symbol below
    // gets as many frames as there are labels: nine.
    for (std::size_t i = 0; i < labels.size(); ++i)
        written += (i ? ", \"" : "\"") + labels[i] + "\": " + std::to_string(i + 1);
    write({{"main.json", mainWith("\"r\": {\"frames\": " + std::to_string(labels.size()) +
                                  ", \"labels\": {" + written + "}}")}});
    const rt::SceneData scene = rt::loadScene(dir / "main.json");
    const auto& loaded = scene.symbols.at("r")->labels;
    ASSERT_EQ(loaded.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(loaded.at(labels[i]), static_cast<int>(i + 1)) << labels[i];
}

// Whatever stands in a scene file's place that is no regular file of a sane size is refused at
// once, naming it: as the file started and as an include (with the include's line).
TEST_F(SceneFiles, AFileThatIsNoSceneFileIsRefusedAtOnceNamingItAsTheMainFileAndAsAnInclude) {
    // A good part with no "root": fine as an include, but not enough for a file that is started.
    // The loop uses both sides of this.
    const std::string part = "{\"format\": 1, \"symbols\": {\"p\": {}}}";
    auto cases = testsupport::badFiles(rt::config::maxSceneFileBytes);
    // This case is the counterpart to the bad ones: its empty reason marks a file that can be
    // read. It shows that the same set-up does load when the file is sound, so the other refusals
    // come from the file itself.
    cases.push_back({"a scene file", [&](const fs::path& f) { std::ofstream(f) << part; }, ""});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path bad = dir / "part.json";
        // The bad thing is made under the very name that main.json includes, so the two loads
        // below meet the same object, once directly and once through the include.
        c.make(bad);
        write({{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"part.json\"],")}});
        std::string asMain, asInclude;
        try {
            rt::loadScene(bad);
        } catch (const rt::SceneError& e) {
            asMain = e.what();
        }
        try {
            rt::loadScene(dir / "main.json");
        } catch (const rt::SceneError& e) {
            asInclude = e.what();
        }
        if (c.why.empty()) {
            // The file is read and parsed here and refused for its content, which is why this
            // message has a line number while those for unreadable files do not.
            EXPECT_EQ(asMain, bad.string() +
                                  ":1: a scene that is started or loaded needs \"root\": "
                                  "the symbol of its root clip");
            EXPECT_EQ(asInclude, "");
            continue;
        }
        EXPECT_EQ(asMain, bad.string() + ": cannot read the scene file: " + c.why);
        EXPECT_EQ(asInclude, (dir / "main.json").string() + ":2: cannot read the included file " +
                                 bad.string() + ": " + c.why);
    }
}

// Files including files: 32 levels below the file started load, one more is refused at the
// include that goes too deep, before its file is opened.
TEST_F(SceneFiles, IncludesNestedPastTheLimitAreRefusedAtTheIncludeThatGoesTooDeep) {
    const int limit = rt::config::maxIncludeDepth;
    Files files;
    files["main.json"] = mainWith("\"r\": {}", "\n\"include\": [\"i1.json\"],");
    // File i includes file i + 1, and the one past the limit includes nothing. Each defines a
    // symbol of its own, so the number of symbols loaded later tells how many files were read.
    for (int i = 1; i <= limit + 1; ++i)
        files["i" + std::to_string(i) + ".json"] =
            "{\"format\": 1, \"symbols\": {\"s" + std::to_string(i) + "\": {}},\n\"include\": [" +
            (i <= limit ? "\"i" + std::to_string(i + 1) + ".json\"" : "") + "]}";
    write(files);
    // The file past the limit goes away and the last allowed one is rewritten without its include,
    // so the chain ends exactly at the limit.
    fs::remove(dir / ("i" + std::to_string(limit + 1) + ".json"));
    // The deepest file the limit allows includes nothing: the chain loads.
    std::ofstream(dir / ("i" + std::to_string(limit) + ".json"))
        << "{\"format\": 1, \"symbols\": {\"s" + std::to_string(limit) + "\": {}}}";
    // One symbol for each of the included files and one for main.json: with a limit of 32 that
    // makes 33.
    EXPECT_EQ(rt::loadScene(dir / "main.json").symbols.size(), static_cast<std::size_t>(limit + 1));

    // One level more: the file past the limit is a pipe, which would be refused for itself if
    // the walk went on to open it.
    std::ofstream(dir / ("i" + std::to_string(limit) + ".json"))
        << "{\"format\": 1, \"symbols\": {},\n\"include\": [\"deeper.json\"]}";
    ::mkfifo((dir / "deeper.json").c_str(), 0600);
    // The comparison below is of the whole message. Had the loader opened the pipe before looking
    // at the depth, it would have complained about the kind of file, or waited for a writer,
    // instead of naming the nesting.
    try {
        rt::loadScene(dir / "main.json");
        FAIL() << "includes " << limit + 1 << " deep were accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / ("i" + std::to_string(limit) + ".json")).string() +
                                             ":2: the include \"deeper.json\" nests includes "
                                             "more than " +
                                             std::to_string(limit) + " deep");
    }
}

// However long the chain and in whichever order its symbols are written, the message names
// the symbol at its top, which places the rest: where the chain starts.
TEST_F(SceneFiles, ClipsNestedTooDeepAreNamedAtTheOutermostSymbolInEitherOrder) {
    struct Case {
        int symbols;
        bool leafFirst;
    };
    // A chain of 1001 is the shortest that is more than 1000 deep. One of 100000 holds exactly as
    // many clips as may exist at once, so the depth is what refuses it, and it would overflow a
    // recursive walk. The one written leaf first makes sure that the answer does not depend on the
    // order of the symbols in the file.
    for (const Case c : {Case{1001, false}, Case{100000, false}, Case{3000, true}}) {
        SCOPED_TRACE(std::to_string(c.symbols) + (c.leafFirst ? " written leaf first" : ""));
        std::vector<std::string> lines;
        for (int i = 0; i < c.symbols; ++i)
            lines.push_back("\"c" + std::to_string(i) + "\": {\"children\": [" +
                            (i + 1 < c.symbols ? "{\"symbol\": \"c" + std::to_string(i + 1) + "\"}"
                                               : std::string()) +
                            "]}");
        // Reversing whole lines keeps each symbol's content and moves c0 from the first place to
        // the last.
        if (c.leafFirst)
            std::reverse(lines.begin(), lines.end());
        std::string text = "{\"format\": 1, \"root\": \"c0\", \"symbols\": {";
        // The separators are added here and not in the lines above, so that the text stays valid
        // JSON in either order. The line at index i ends up on line i + 2.
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? ",\n" : "\n") + lines[i];
        text += "}}";
        try {
            rt::parseScene(text, "deep.json", dir);
            FAIL() << "clips nested " << c.symbols << " deep were accepted";
        } catch (const rt::SceneError& e) {
            EXPECT_EQ(e.line(), c.leafFirst ? c.symbols + 1 : 2);
            EXPECT_NE(
                std::string(e.what()).find("symbol \"c0\" holds clips nested more than 1000 deep"),
                std::string::npos)
                << e.what();
        }
    }
}

// A list of art boxes, one a line from line 4, is refused at the first box that shares a frame
// with a box before it, naming the first frame it shares with the earliest such box; a fault
// of a box is told in the order the boxes are written.
TEST_F(SceneFiles, ArtBoxesThatShareAFrameAreRefusedAtTheFirstThatDoes) {
    struct Case {
        const char* what;
        std::vector<std::string> boxes; // each an art box's "frames" and any more keys
        std::string expected;           // the message after "main.json:", or "" when it loads
    };
    const Case cases[] = {
        {"boxes side by side, written out of order", {"[7, 9]", "[1, 2]", "[3, 6]", "10"}, ""},
        {"one box for all frames", {"[1, 10]"}, ""},
        {"a box on the frame of another", {"4", "4"}, "5: two art boxes stand on frame 4"},
        {"a box over two: the one written first counts",
         {"[1, 3]", "[5, 6]", "[2, 5]"},
         "6: two art boxes stand on frame 2"},
        {"the same, written the other way",
         {"[5, 6]", "[1, 3]", "[2, 5]"},
         "6: two art boxes stand on frame 5"},
        {"a box over three",
         {"[4, 8]", "[1, 2]", "9", "[2, 9]"},
         "7: two art boxes stand on frame 4"},
        {"two clashes: the first is told",
         {"[1, 2]", "[2, 3]", "[3, 4]"},
         "5: two art boxes stand on frame 2"},
        {"a fault after a clash",
         {"[1, 2]", "2", "[3, 4], \"color\": \"red\""},
         "5: two art boxes stand on frame 2"},
        {"a fault before a clash",
         {"[1, 2]", "[3, 4], \"color\": \"red\"", "2"},
         "5: \"color\" must be \"#rrggbb\", not \"red\""},
    };
    for (const Case& c : cases) {
        std::string art;
        // The text of a box is pasted right behind "frames":, so it may go on with a comma and
        // more keys, as the cases with a colour do.
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            art += std::string(i ? ",\n" : "\n") +
                   "{\"w\": 1, \"h\": 1, \"frames\": " + c.boxes[i] + "}";
        std::string message =
            errorOf({{"main.json", mainWith("\"r\": {\"frames\": 10, \"art\": [" + art + "]}")}});
        // The position is taken so that the folder, which differs from run to run, can be cut off
        // and the rest compared whole. When the name is not found, the message is used as it is,
        // which for a scene that loads is empty.
        std::size_t file = message.find("main.json:"); // after the folder
        std::string expected = c.expected;
        // The ending is the same for each clash, so the table leaves it out; messages about a
        // colour do not have it.
        if (expected.find("two art") != std::string::npos)
            expected += " (a frame shows one box)";
        EXPECT_EQ(file == std::string::npos ? message : message.substr(file),
                  expected.empty() ? "" : "main.json:" + expected)
            << c.what;
    }
}

// Many children of the name a class needs are walked into once per symbol they place: the
// child needed below them is found under the last, or told missing as before.
TEST_F(SceneFiles, RequiredChildrenAreFoundBelowManyChildrenOfOneName) {
    // Both runs use the same 3000 children; they differ in the last one, which places a symbol
    // with or without the needed "star".
    for (bool found : {true, false}) {
        std::string children;
        // Children may share a name, so finding the first "tree" without a "star" is no proof that
        // the class lacks it. Here 2999 of them place "plain", whose one child is "leaf", and the
        // answer lies in the last.
        for (int i = 0; i < 3000; ++i)
            children += "{\"name\": \"tree\", \"symbol\": \"" +
                        std::string(i == 2999 && found ? "lit" : "plain") + "\"},\n";
        std::string message = errorOf(
            {{"main.json",
              mainWith("\"r\": {\"class\": \"loaderTestPage\", \"children\": [" + children +
                       "{\"name\": \"door\", \"symbol\": \"e\"}]},\n"
                       "\"plain\": {\"children\": [{\"name\": \"leaf\", \"symbol\": \"e\"}]},\n"
                       "\"lit\": {\"children\": [{\"name\": \"star\", \"symbol\": "
                       "\"e\"}]},\n\"e\": {}")}});
        if (found)
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find("main.json:3: symbol \"r\" (class \"loaderTestPage\") must "
                                   "place a child \"star\" under \"tree\""),
                      std::string::npos)
                << message;
    }
}

// An include written again in one file, or spelt another way, names a file read once; one that
// includes itself is told at its first line however often it is written.
TEST_F(SceneFiles, AnIncludeWrittenManyTimesIsReadOnceAndALoopIsToldAtItsFirstLine) {
    // All four entries name one file. No folder "sub" exists, so the last spelling has to be
    // reduced to a.json before the file is opened.
    std::string twice = "\"a.json\", \"a.json\", \"./a.json\", \"sub/../a.json\"";
    // The included file defines a symbol, so reading it a second time would be refused as a symbol
    // defined twice; an empty message proves one reading.
    EXPECT_EQ(errorOf({{"main.json", mainWith("\"r\": {}", "\n\"include\": [" + twice + "],")},
                       {"a.json", "{\"format\": 1, \"symbols\": {\"s\": {}}}"}}),
              "");
    std::string message =
        errorOf({{"main.json", mainWith("\"r\": {}", "\n\"include\": [\"a.json\"],")},
                 {"a.json", "{\"format\": 1, \"symbols\": {}, \"include\": [\"b.json\",\n"
                            "\"main.json\",\n\"main.json\"]}"},
                 {"b.json", "{\"format\": 1, \"symbols\": {\"s\": {}}}"}});
    EXPECT_NE(message.find("a.json:2: the include \"main.json\" includes itself"),
              std::string::npos)
        << message;
}

} // namespace
