// Every character's or thing's picture lies under its touch area: while a picture `X` and a
// touch area named for it (`ACTX`, or a variant such as `ACTX02` or `ACTzorvi03Page06` of
// `ACTzorviPage06`) are both shown, the picture's centre lies inside the touch area, so a tap
// on the middle of the picture plays its sound. Checked on every frame of each story played
// through, and on the menu and the quit dialog.
#include "tests/stories/FrameWatch.h"
#include "tests/stories/StoryTasks.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The names of the picture that a touch area stands for: its name without `ACT`, and that less
// a variant number of one or two digits before `Page` or at the end.
std::vector<std::string> pictureNamesOf(const std::string& area) {
    if (area.rfind("ACT", 0) != 0 && area.rfind("ACt", 0) != 0)
        return {};
    const std::string rest = area.substr(3);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string stem = rest, page;
    if (std::size_t at = rest.size() >= 6 ? rest.size() - 6 : std::string::npos;
        at != std::string::npos && rest.compare(at, 4, "Page") == 0 && isDigit(rest[at + 4]) &&
        isDigit(rest[at + 5])) {
        stem = rest.substr(0, at);
        page = rest.substr(at);
    }
    std::size_t digits = 0;
    while (digits < 2 && digits < stem.size() && isDigit(stem[stem.size() - 1 - digits]))
        ++digits;
    std::vector<std::string> names = {rest};
    if (digits > 0)
        names.push_back(stem.substr(0, stem.size() - digits) + page);
    return names;
}

// Looks at the shown pairs on the stage on every displayed frame and keeps the first miss of
// each pair, so that one misplaced box is named once.
class PairWatch {
public:
    explicit PairWatch(rt::Runtime& runtime)
        : runtime_(runtime), frames_(runtime, [this] { look(); }) {}

    void look() { lookUnder(runtime_.stage()); }
    int pairsSeen() const { return static_cast<int>(seen_.size()); }
    const std::map<std::string, std::string>& misses() const { return misses_; }

private:
    void lookUnder(const rt::DisplayObject& parent) {
        for (const auto& child : parent.children()) {
            if (child->mouseEnabled())
                for (const std::string& name : pictureNamesOf(child->name()))
                    if (const rt::DisplayObject* picture = parent.getChildByName(name))
                        check(*picture, *child);
            lookUnder(*child);
        }
    }

    void check(const rt::DisplayObject& picture, const rt::DisplayObject& area) {
        if (!picture.shownOnScreen() || !area.shownOnScreen())
            return;
        auto pictureBox = picture.bounds();
        auto areaBox = area.bounds();
        if (!pictureBox || !areaBox)
            return;
        const std::string pair = area.path();
        seen_[pair] = true;
        const rt::Point centre{pictureBox->x + pictureBox->width / 2,
                               pictureBox->y + pictureBox->height / 2};
        if (areaBox->contains(centre) || misses_.count(pair))
            return;
        misses_[pair] = picture.name() + "'s centre (" + std::to_string(centre.x) + ", " +
                        std::to_string(centre.y) + ") lies outside it (" +
                        std::to_string(areaBox->x) + ", " + std::to_string(areaBox->y) + ", " +
                        std::to_string(areaBox->width) + " x " + std::to_string(areaBox->height) +
                        ") at frame " + std::to_string(runtime_.frameCount());
    }

    rt::Runtime& runtime_;
    std::map<std::string, bool> seen_;
    std::map<std::string, std::string> misses_;
    storytasks::FrameWatch frames_; // last: it looks only while the maps stand
};

void expectNoMisses(const PairWatch& watch, const std::string& where) {
    for (const auto& [area, what] : watch.misses())
        ADD_FAILURE() << where << ": touch area " << area << ": " << what;
}

template <class App>
void playThroughWatched(int story, const storytasks::PageTasks<App>& tasks, int pairsAtLeast) {
    App app;
    PairWatch watch(app.runtime());
    storytasks::playThrough(app, tasks);
    expectNoMisses(watch, "story " + std::to_string(story));
    EXPECT_GE(watch.pairsSeen(), pairsAtLeast) << "story " << story << ": pairs were not found";
}

TEST(PictureOverTouchArea, NamesOfThePictureOfATouchArea) {
    struct Case {
        const char* area;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"ACTzorvi", {"zorvi"}},
        {"ACTzorviPage06", {"zorviPage06"}},
        {"ACTzorvi03Page06", {"zorvi03Page06", "zorviPage06"}},
        {"ACTzorvi2Page01", {"zorvi2Page01", "zorviPage01"}},
        {"ACtbonhommePage06", {"bonhommePage06"}},
        {"ACTnon", {"non"}},
        {"ACTnoeud1Page03", {"noeud1Page03", "noeudPage03"}},
        {"ACTboule2", {"boule2", "boule"}},
        {"zorviPage06", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureNamesOf(c.area), c.pictures) << c.area;
}

TEST(PictureOverTouchArea, EveryStoryPageOnEveryFrame) {
    playThroughWatched<story1test::Story1>(1, storytasks::story1(), 10);
    playThroughWatched<story2test::Story2>(2, storytasks::story2(), 10);
    playThroughWatched<story3test::Story3>(3, storytasks::story3(), 10);
    playThroughWatched<story4test::Story4>(4, storytasks::story4(), 10);
    playThroughWatched<story5test::Story5>(5, storytasks::story5(), 10);
}

TEST(PictureOverTouchArea, TheMenuAndTheQuitDialog) {
    pagetest::Run app;
    PairWatch watch(app.runtime());
    for (int k = 0; k < 300 && app.root().currentLabel() != "mainMenu"; ++k)
        app.frames(1);
    app.wait(3000);
    EXPECT_GE(watch.pairsSeen(), 1) << "the menu's hero and its touch area";
    app.runtime().keyDown(rt::Key::Back);
    app.wait(1000);
    expectNoMisses(watch, "menu and quit dialog");
    // The no button's animation `non` shows only once no is pressed, and the dialog goes with it.
    EXPECT_GE(watch.pairsSeen(), 2) << "the quit dialog's squirrel and its touch area";
}

} // namespace
