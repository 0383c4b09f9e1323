// Every caption's words fit their box: on every frame of each story played through, of the
// menu, the memory game and the quit dialog, each shown box holds its caption (the scene's, or
// the instance name) whole, as the renderer draws it (the frame number that a clip of several
// frames adds may be cut). A star or a snowflake is marked `*` at any size, even where the mark
// does not show.
#include "tests/stories/FrameWatch.h"
#include "tests/stories/StoryTasks.h"

#include "frontend/render/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// The renderer draws a caption 3 pixels inside its box's corner and cuts it one pixel inside
// its edges.
constexpr double captionInset = 3;

// How many characters of the built-in font show whole in a box `width` pixels wide, and
// whether a line shows whole in one `height` pixels high.
int wholeCharacters(double width) {
    double room = width - 1 - captionInset - render::font::glyphWidth;
    return room < 0 ? 0 : static_cast<int>(std::floor(room / render::font::advance)) + 1;
}
bool lineFits(double height) {
    return captionInset + render::font::glyphHeight <= height - 1;
}

class CaptionWatch {
public:
    explicit CaptionWatch(rt::Runtime& runtime)
        : runtime_(runtime), frames_(runtime, [this] { lookUnder(runtime_.stage()); }) {}
    int boxesSeen() const { return seen_; }
    const std::map<std::string, std::string>& cuts() const { return cuts_; }

private:
    void lookUnder(const rt::DisplayObject& parent) {
        for (const auto& child : parent.children()) {
            if (!child->visible() || child->alpha() <= 0 || child->isMask())
                continue;
            if (const rt::Box* box = child->art())
                check(*child, *box);
            lookUnder(*child);
        }
    }

    void check(const rt::DisplayObject& object, const rt::Box& box) {
        const std::string text = box.caption.empty() ? object.name() : box.caption;
        if (text.empty() || text == "*") // `*` marks a star or a snowflake of any size
            return;
        ++seen_;
        rt::Point a = object.localToGlobal({box.rect.x, box.rect.y});
        rt::Point b = object.localToGlobal({box.rect.right(), box.rect.bottom()});
        double width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
        const int fits = wholeCharacters(width);
        if ((static_cast<int>(text.size()) <= fits && lineFits(height)) ||
            cuts_.count(object.path()))
            return;
        cuts_[object.path()] = "\"" + text + "\" in a box of " + std::to_string(width) + " x " +
                               std::to_string(height) + " shows \"" +
                               text.substr(0, static_cast<std::size_t>(fits)) + "\"";
    }

    rt::Runtime& runtime_;
    int seen_ = 0;
    std::map<std::string, std::string> cuts_;
    storytasks::FrameWatch frames_; // last: it looks only while the counts stand
};

void expectNoCuts(const CaptionWatch& watch, const std::string& where) {
    for (const auto& [path, what] : watch.cuts())
        ADD_FAILURE() << where << ": " << path << ": " << what;
}

template <class App>
void playThroughWatched(int story, const storytasks::PageTasks<App>& tasks) {
    App app;
    CaptionWatch watch(app.runtime());
    storytasks::playThrough(app, tasks);
    expectNoCuts(watch, "story " + std::to_string(story));
    EXPECT_GT(watch.boxesSeen(), 1000) << "story " << story << ": captions were not looked at";
}

TEST(CaptionFit, CharactersThatShowWholeInABox) {
    EXPECT_EQ(wholeCharacters(8), 0);
    EXPECT_EQ(wholeCharacters(9), 1);  // 3 inset, 5 of glyph, 1 of edge
    EXPECT_EQ(wholeCharacters(14), 1); // the second glyph would end on the edge
    EXPECT_EQ(wholeCharacters(15), 2);
    EXPECT_TRUE(lineFits(11));
    EXPECT_FALSE(lineFits(10));
}

TEST(CaptionFit, EveryStoryPageOnEveryFrame) {
    playThroughWatched<story1test::Story1>(1, storytasks::story1());
    playThroughWatched<story2test::Story2>(2, storytasks::story2());
    playThroughWatched<story3test::Story3>(3, storytasks::story3());
    playThroughWatched<story4test::Story4>(4, storytasks::story4());
    playThroughWatched<story5test::Story5>(5, storytasks::story5());
}

TEST(CaptionFit, TheMenuTheMemoryGameAndTheQuitDialog) {
    pagetest::Run app;
    CaptionWatch watch(app.runtime());
    for (int k = 0; k < 300 && app.root().currentLabel() != "mainMenu"; ++k)
        app.frames(1);
    app.wait(3000);
    const auto bonus = pagetest::Run::centreOf(app.root().child("mainMenuClip.Bonus"));
    app.runtime().pointerDown(bonus.x, bonus.y);
    app.runtime().pointerUp(bonus.x, bonus.y);
    app.wait(1000);
    EXPECT_EQ(app.root().currentLabel(), "bonus") << "the memory game did not open";
    app.runtime().keyDown(rt::Key::Back);
    app.wait(1000);
    expectNoCuts(watch, "menu, memory game and quit dialog");
    EXPECT_GT(watch.boxesSeen(), 100);
}

} // namespace
