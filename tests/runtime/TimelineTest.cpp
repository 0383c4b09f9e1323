// Clip timelines: build order, keep/remove/build on goto, scripts, labels, wrap, errors.
#include "RuntimeFixture.h"

#include "runtime/ClassRegistry.h"

namespace rt::test {
namespace {

// Plays small in-memory scenes through gotos, single steps and whole frames, then checks which
// children stand, whether they are the same objects, and what ran in which order. Logged clip
// classes append each stage of their life to the one log declared here, and takeLog reads and
// empties it, so an expectation covers just what happened since the last take. The fixture empties
// the log and registers those classes before a test starts its scene, because starting it already
// creates clips by class name. Tests on ownership hold weak pointers, while tests on identity
// compare addresses or hold the old children.
Log timelineLog;

// A clip class that writes every step of its life into the log, under a tag.
class LoggedClip : public Clip {
public:
    // The body reads the member tag_, not the parameter, which has already been moved from by
    // then.
    explicit LoggedClip(std::string tag) : tag_(std::move(tag)) { timelineLog("create:" + tag_); }

protected:
    // Lists the children present at the moment of the call, so the log itself shows whether they
    // were built first: LogA writes "construct:LogA[a1]", a clip without children writes empty
    // brackets.
    void construct() override {
        std::string kids;
        for (const auto& c : children())
            kids += (kids.empty() ? "" : ",") + c->name();
        timelineLog("construct:" + tag_ + "[" + kids + "]");
        // Frames count from 1 and the last is included. f is captured by value, so each script
        // reports its own frame and not the loop's final value. Frame 1's script is added here in
        // time to run right after construct.
        for (int f = 1; f <= totalFrames(); ++f)
            addFrameScript(f,
                           [this, f] { timelineLog("script:" + tag_ + "@" + std::to_string(f)); });
    }
    void onAddedToStage() override { timelineLog("placed:" + tag_); }
    void onRemovedFromStage() override { timelineLog("removed:" + tag_); }

private:
    std::string tag_;
};

// The class name doubles as the log tag. The lambda copies cls because the registry calls it long
// after this function's argument is gone.
void registerLogged(const std::string& cls) {
    ClassRegistry::instance().addFactory(cls, [cls] { return std::make_shared<LoggedClip>(cls); });
}

class TimelineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The log is global to the program, so lines from an earlier test would otherwise show up
        // in this one's first expectation.
        timelineLog.entries.clear();
        for (const char* c : {"LogRoot", "LogA", "LogA1", "LogB", "LogC"})
            registerLogged(c);
    }
    // root: 3 frames; a on 1-2 (with a1 inside), b on 1-3, c on 2-3.
    SceneBuilder loggedScene() {
        SceneBuilder s;
        s.symbol("root", 3).className = "LogRoot";
        // With the root stopped, its frame changes just when a test says so, and no log line comes
        // from the root advancing by itself.
        s.symbol("root").autoplay = false;
        s.symbol("a").className = "LogA";
        s.symbol("a1").className = "LogA1";
        s.symbol("b").className = "LogB";
        s.symbol("c").className = "LogC";
        // The spans overlap so that each goto forward does one thing: from 1 to 2 only c is new,
        // from 2 to 3 only a leaves. Both ends of a span are included, and the order of the place
        // calls is the drawing order.
        s.place("root", "a", "a", 1, 2);
        s.place("a", "a1", "a1");
        s.place("root", "b", "b", 1, 3);
        s.place("root", "c", "c", 2, 3);
        return s;
    }
    // Empties the log as it reads it; calling it without using the result drops the lines of a
    // test's preparation.
    std::string takeLog() {
        std::string s = timelineLog.joined();
        timelineLog.entries.clear();
        return s;
    }
};

TEST_F(TimelineTest, BuildOrderPlacesThenBuildsChildrenThenConstructsThenRunsFrameOne) {
    start(loggedScene());
    // c starts on frame 2, so no LogC line appears and the root constructs with [a,b]. LogB is not
    // even created until LogA has run its own frame 1 script.
    EXPECT_EQ(takeLog(), "create:LogRoot placed:LogRoot "
                         "create:LogA placed:LogA create:LogA1 placed:LogA1 construct:LogA1[] "
                         "script:LogA1@1 construct:LogA[a1] script:LogA@1 "
                         "create:LogB placed:LogB construct:LogB[] script:LogB@1 "
                         "construct:LogRoot[a,b] script:LogRoot@1")
        << "each child must be fully built (children, construct, frame 1) before its parent "
           "constructs";
}

TEST_F(TimelineTest, GotoKeepsRemovesAndBuildsThenRunsTheNewFramesScript) {
    start(loggedScene());
    takeLog();
    Clip& b = clip("b");
    b.setX(77); // a run-time change that a kept child must keep
    root().gotoAndStop(2);
    // a and b stand on both frames and write nothing. c goes through its whole build, its own
    // frame 1 script included, before the root's script for frame 2 runs.
    EXPECT_EQ(takeLog(), "create:LogC placed:LogC construct:LogC[] script:LogC@1 script:LogRoot@2");
    root().gotoAndStop(3);
    // Removal is reported from the parent down, a before the a1 inside it, and before the new
    // frame's script. a1 is told too, although only a was taken off the root.
    EXPECT_EQ(takeLog(), "removed:LogA removed:LogA1 script:LogRoot@3");
    EXPECT_EQ(&clip("b"), &b) << "b stands on frames 1-3: it must be the same object";
    EXPECT_EQ(clip("b").x(), 77);
    EXPECT_EQ(root().findClip("a"), nullptr);
    // The drawing order follows the placements: b below c.
    EXPECT_EQ(root().getChildIndex(clip("b")), 0);
    EXPECT_EQ(root().getChildIndex(clip("c")), 1);
}

TEST_F(TimelineTest, GoingToTheFrameShownBuildsNothingAndRunsNoScript) {
    start(loggedScene());
    root().gotoAndStop(2);
    takeLog();
    root().gotoAndStop(2);
    // The frame is already shown, so this changes the playing state alone. The script of frame 2
    // ran at the first goto, and takeLog has dropped that line.
    root().gotoAndPlay(2);
    EXPECT_EQ(takeLog(), "");
    EXPECT_TRUE(root().isPlaying()) << "gotoAndPlay on the shown frame still plays";
}

TEST_F(TimelineTest, ReturningToAFrameBuildsItsChildrenFreshInTheirFirstFrameState) {
    SceneBuilder s;
    s.symbol("root", 2).autoplay = false;
    s.symbol("anim", 4).autoplay = false;
    s.place("root", "anim", "anim", 1, 1);
    start(s);
    // Moved off frame 1 so that a reused child, which would still show 3, can be told from a fresh
    // one, which shows 1.
    clip("anim").gotoAndStop(3);
    // A weak pointer watches the child without owning it; a shared one would keep it alive and the
    // expiry check below could not pass.
    std::weak_ptr<Object> first = clip("anim").weak_from_this();
    root().gotoAndStop(2);
    EXPECT_TRUE(first.expired()) << "the child left with its frame and nothing holds it";
    root().gotoAndStop(1);
    EXPECT_EQ(clip("anim").currentFrame(), 1);
}

TEST_F(TimelineTest, ChildrenAddedByCodeStayAcrossFrames) {
    SceneBuilder s;
    s.symbol("root", 3).autoplay = false;
    s.symbol("item");
    start(s);
    auto extra = runtime->createClip("item");
    extra->setName("extra");
    // This child comes from no placement, so no frame span applies to it and a goto has no reason
    // to remove it.
    root().addChild(extra);
    root().gotoAndStop(3);
    root().gotoAndStop(1);
    EXPECT_EQ(root().findClip("extra"), extra.get());
}

TEST_F(TimelineTest, KeptChildKeepsVisibilityAndFrameAcrossItsSpan) {
    SceneBuilder s;
    s.symbol("root", 3).autoplay = false;
    s.symbol("lamp", 2).autoplay = false;
    // No span is given, and the lamp stands on the root's frame 3 as well as on frame 1.
    s.place("root", "lamp", "lamp");
    start(s);
    clip("lamp").setVisible(false);
    clip("lamp").gotoAndStop(2);
    root().gotoAndStop(3);
    EXPECT_FALSE(clip("lamp").visible());
    EXPECT_EQ(clip("lamp").currentFrame(), 2);
}

TEST_F(TimelineTest, EditorActionRunsBeforeTheClassScript) {
    Log log;
    struct Scripted : Clip {
        Log* log = nullptr;
        void construct() override {
            addFrameScript(1, [this] { (*log)("script, playing=" + std::to_string(isPlaying())); });
        }
    };
    ClassRegistry::instance().addFactory("ActionOrder", [&log] {
        auto c = std::make_shared<Scripted>();
        // Set before the factory hands the clip over, so the pointer is in place when construct
        // adds the script that writes through it.
        c->log = &log;
        return c;
    });
    SceneBuilder s;
    s.symbol("root", 3).className = "ActionOrder";
    s.symbol("root").actions[1] = {FrameAction::Kind::Stop, 0, ""};
    start(s);
    // The root has not been told to stand still, so the script sees playing=0 only if the frame's
    // stop action has already been carried out.
    EXPECT_EQ(log.joined(), "script, playing=0") << "the editor's stop must run first";
    frames(3);
    EXPECT_EQ(root().currentFrame(), 1);
}

TEST_F(TimelineTest, PlayingClipsAdvanceEachFrameAndWrapToFrameOne) {
    SceneBuilder s;
    s.symbol("root", 1);
    s.symbol("spin", 3);
    s.place("root", "spin", "spin");
    start(s);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(clip("spin").currentFrame());
    }
    // Starting already shows frame 1, so the first step gives 2, and the step after 3 wraps to 1.
    // The root has a single frame, so spin stays the same object throughout.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3}));
}

// Frames in long runs that show the same placements, as most of a playing clip's steps go:
// from every frame to every other (within a run, into the next, over runs between, backwards)
// and playing through twice, exactly the children standing on both frames are kept, the others
// are built anew, and the new frame's script runs.
TEST_F(TimelineTest, StepsWithinAndAcrossUnchangedFramesKeepExactlyWhatStays) {
    constexpr int frameCount = 12;
    struct Span {
        const char* name;
        int first, last;
        const char* symbol;
    };
    // These spans cut the 12 frames into runs with equal children: 1-2, 3, 4-6, 7, 8, 9-11 and 12.
    // "all" stands everywhere and must survive every step, while "one" and "tail" last a single
    // frame.
    const std::vector<Span> spans = {{"all", 1, 12, "leaf"},  {"early", 1, 2, "leaf"},
                                     {"mid", 4, 6, "b"},      {"one", 8, 8, "leaf"},
                                     {"late", 9, 12, "leaf"}, {"tail", 12, 12, "leaf"}};
    SceneBuilder s;
    s.symbol("root", frameCount).className = "LogRoot";
    s.symbol("root").autoplay = false;
    s.symbol("leaf");
    s.symbol("b").className = "LogB";
    for (const auto& span : spans)
        s.place("root", span.name, span.symbol, span.first, span.last);
    start(s);
    // The expected children of a frame, worked out from the spans alone and in placement order:
    // frame 12 gives "all,late,tail", frame 7 gives "all".
    auto standing = [&](int frame) {
        std::string names;
        for (const auto& span : spans)
            if (span.first <= frame && frame <= span.last)
                names += std::string(names.empty() ? "" : ",") + span.name;
        return names;
    };
    auto shown = [&] {
        std::string names;
        for (const auto& c : root().children())
            names += (names.empty() ? "" : ",") + c->name();
        return names;
    };
    // Held, so that a child built anew cannot take the address of one that left.
    std::map<std::string, std::shared_ptr<DisplayObject>> before;
    // A child must be the very object remembered if it also stood on the frame left, and a
    // different one otherwise. From 5 to 8, "all" is kept and "one" is new. No name is contained
    // in another, so a substring search is enough to tell whether a child stood there.
    auto step = [&](int from, int to, const std::string& what) {
        EXPECT_EQ(shown(), standing(to)) << what;
        for (const auto& c : root().children()) {
            const bool stayed = standing(from).find(c->name()) != std::string::npos;
            auto was = before.find(c->name());
            EXPECT_EQ(stayed, was != before.end() && was->second == c)
                << what << ": " << c->name() << (stayed ? " must be kept" : " must be new");
        }
        const std::string log = takeLog();
        EXPECT_NE(log.find("script:LogRoot@" + std::to_string(to)), std::string::npos)
            << what << ": " << log;
    };
    // Takes shared ownership of the present children and lets go of the set held before. It has to
    // run before the step under test, while the old children are still on the root.
    auto remember = [&] {
        before.clear();
        for (const auto& c : root().children())
            before[c->name()] = c;
    };
    for (int from = 1; from <= frameCount; ++from)
        for (int to = 1; to <= frameCount; ++to) {
            // A goto to the frame shown runs no script, so the script check in step would fail for
            // such a pair.
            if (to == from)
                continue;
            root().gotoAndStop(from);
            remember();
            // Drops what the goto to the starting frame logged, leaving only the lines of the goto
            // being tested.
            takeLog();
            root().gotoAndStop(to);
            step(from, to, "goto " + std::to_string(from) + " to " + std::to_string(to));
        }
    root().gotoAndPlay(1);
    // Twice round 12 frames is 24 steps, which crosses the wrap from 12 to 1 twice. There "all" is
    // kept, "late" and "tail" leave, and "early" is built anew.
    for (int k = 0; k < 2 * frameCount; ++k) {
        const int from = root().currentFrame();
        remember();
        takeLog();
        frames(1);
        step(from, root().currentFrame(), "playing from " + std::to_string(from));
    }
}

TEST_F(TimelineTest, AOneFrameClipThatPlaysNeverRerunsItsScript) {
    int runs = 0;
    struct Once : Clip {
        int* runs = nullptr;
        void construct() override {
            addFrameScript(1, [this] { ++*runs; });
        }
    };
    ClassRegistry::instance().addFactory("OnceClip", [&runs] {
        auto c = std::make_shared<Once>();
        c->runs = &runs;
        return c;
    });
    SceneBuilder s;
    s.symbol("root").className = "OnceClip";
    start(s);
    root().play();
    frames(5);
    // The single run is the one at the start. Advancing a one-frame clip leads back to the frame
    // it already shows, which runs nothing.
    EXPECT_EQ(runs, 1);
}

TEST_F(TimelineTest, EditorGotoActionLoopsToItsLabel) {
    SceneBuilder s;
    s.symbol("root", 1);
    Symbol& snow = s.symbol("snow", 5);
    snow.labels["Loop"] = 3;
    // The action is carried out within the step that reaches frame 5, so a look after each step
    // finds 3 there and never 5.
    snow.actions[5] = {FrameAction::Kind::GotoAndPlay, 0, "Loop"};
    s.place("root", "snow", "snow");
    start(s);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        seen.push_back(clip("snow").currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 3, 4, 3}))
        << "frame 5's action sends the clip straight back to \"Loop\"";
}

TEST_F(TimelineTest, LabelsAndSteppingTable) {
    SceneBuilder s;
    Symbol& r = s.symbol("root", 6);
    r.autoplay = false;
    r.labels["intro"] = 2;
    r.labels["end"] = 5;
    start(s);
    struct Case {
        int frame;
        const char* label;
        const char* frameLabel;
    };
    // currentLabel is the nearest label at or before the frame, so frame 4 still answers "intro"
    // from frame 2; currentFrameLabel answers only on the labelled frame itself. Frame 1 lies
    // before the first label, and both are empty.
    for (Case c : {Case{1, "", ""}, Case{2, "intro", "intro"}, Case{4, "intro", ""},
                   Case{5, "end", "end"}, Case{6, "end", ""}}) {
        root().gotoAndStop(c.frame);
        EXPECT_EQ(root().currentLabel(), c.label) << "at frame " << c.frame;
        EXPECT_EQ(root().currentFrameLabel(), c.frameLabel) << "at frame " << c.frame;
    }
    root().gotoAndPlay("intro");
    EXPECT_EQ(root().currentFrame(), 2);
    EXPECT_TRUE(root().isPlaying());
    root().nextFrame();
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_FALSE(root().isPlaying()) << "stepping stops the clip";
    root().gotoAndStop(6);
    // Stepping does not wrap as playing does: on the last of the 6 frames it has nowhere to go.
    root().nextFrame();
    EXPECT_EQ(root().currentFrame(), 6) << "next on the last frame stays put";
    root().gotoAndStop(1);
    root().prevFrame();
    EXPECT_EQ(root().currentFrame(), 1) << "previous on frame 1 stays put";
}

TEST_F(TimelineTest, BadLabelOrFrameThrowsNamingClipSymbolAndLabel) {
    SceneBuilder s;
    s.symbol("root", 1);
    s.symbol("story", 6).autoplay = false;
    // The instance is named differently from its symbol, so the message must carry both: the path
    // "root.histoire" and the symbol "story".
    s.place("root", "histoire", "story");
    start(s);
    try {
        clip("histoire").gotoAndStop("nowhere");
        FAIL() << "a missing label must throw";
    } catch (const std::runtime_error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("root.histoire"), std::string::npos) << m;
        EXPECT_NE(m.find("story"), std::string::npos) << m;
        EXPECT_NE(m.find("nowhere"), std::string::npos) << m;
    }
    // 7 is one past the last frame and 0 one before the first, the nearest values outside the
    // range on either side.
    EXPECT_THROW(clip("histoire").gotoAndStop(7), std::runtime_error);
    EXPECT_THROW(clip("histoire").gotoAndPlay(0), std::runtime_error);
    // child throws for a missing name, where findClip returns null.
    EXPECT_THROW(root().child("nobody"), std::runtime_error);
    EXPECT_EQ(clip("histoire").currentFrame(), 1) << "a failed goto leaves the clip where it was";
}

TEST_F(TimelineTest, GotoInsideAScriptBuildsTheNewFrameBeforeReturning) {
    SceneBuilder s;
    s.symbol("root", 3).autoplay = false;
    s.symbol("page");
    s.place("root", "page2", "page", 2, 2);
    start(s);
    Clip* seen = nullptr;
    root().gotoAndStop(2);
    // A handler on the page sends its parent on, which removes the page itself.
    Clip& page = clip("page2");
    page.subscribeKeyed(EventType::TouchBegin, {&page, {}}, nullptr, [&](Event&) {
        root().gotoAndStop(3);
        // Looked up inside the handler, straight after the goto, to show that the removal is not
        // put off until the handler ends.
        seen = root().findClip("page2");
        EXPECT_EQ(page.name(), "page2") << "the object that made the goto stays valid";
    });
    TouchEvent e;
    e.type = EventType::TouchBegin;
    page.dispatch(e);
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_EQ(seen, nullptr) << "the goto had removed page2 before it returned";
}

TEST_F(TimelineTest, ChildrenAGotoRemovesLiveUntilTheHandlerThatMadeItReturns) {
    SceneBuilder s;
    s.symbol("root", 2).autoplay = false;
    s.symbol("page");
    // Gives the page an area that covers the point 10, 10 touched below.
    s.box("page", {0, 0, 100, 100});
    s.place("root", "page", "page", 1, 1);
    start(s);
    Clip* page = &clip("page");
    std::weak_ptr<Object> watch = page->weak_from_this();
    bool aliveAfterGoto = false;
    int tag = 0;
    // Held by nobody but the tree: no keep-alive, a raw pointer.
    listen(root(), EventType::TouchBegin, &tag, [&](Event&) {
        root().gotoAndStop(2);
        // The weak pointer is asked first, so the raw pointer is followed only while the page is
        // still alive.
        aliveAfterGoto = !watch.expired() && page->name() == "page";
    });
    runtime->touchDown(1, 10, 10);
    EXPECT_TRUE(aliveAfterGoto) << "nothing may be freed in the middle of a dispatch";
    runtime->touchUp(1, 10, 10); // the finger held what it pressed until now
    EXPECT_TRUE(watch.expired()) << "once the touch is handled the removed page is freed";
}

TEST_F(TimelineTest, TracedClipsReportFrameChanges) {
    SceneBuilder s;
    s.symbol("root", 1);
    Symbol& logo = s.symbol("logo", 3);
    logo.traced = true;
    logo.labels["stop_logo"] = 3;
    s.place("root", "logoClip", "logo");
    start(s);
    frames(3);
    // Three steps take the logo from 1 to 2, 3 and back to 1. A line ends with the label of the
    // frame reached, or "-" if it has none, and the root, which is not traced, adds no lines.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"33 frame root.logoClip 2 -",
                                                     "66 frame root.logoClip 3 stop_logo",
                                                     "100 frame root.logoClip 1 -"}));
}

TEST_F(TimelineTest, CreateClipBuildsAFreshInstanceWithItsClassAndChildren) {
    SceneBuilder s;
    s.symbol("root");
    s.symbol("tile", 2).autoplay = false;
    s.symbol("face");
    s.place("tile", "face", "face", 2, 2);
    start(s);
    auto tile = runtime->createClip("tile");
    EXPECT_EQ(tile->parent(), nullptr);
    EXPECT_EQ(tile->currentFrame(), 1);
    // The tile has no parent and was never put on the stage, yet its timeline still works: face is
    // placed on frame 2 only, so finding it shows that the goto built it.
    tile->gotoAndStop(2);
    EXPECT_NE(tile->findClip("face"), nullptr);
    EXPECT_THROW(runtime->createClip("no-such-symbol"), std::runtime_error);
}

} // namespace
} // namespace rt::test
