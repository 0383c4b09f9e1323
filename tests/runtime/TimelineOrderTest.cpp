// The children a timeline builds and removes, among children that code adds, moves, removes and
// puts back: checked against the rules applied one child at a time, and what a child's class
// sees of its parent while it is built or removed. Also gotos made while a frame is half built.
#include "RuntimeFixture.h"

#include "runtime/ClassRegistry.h"

#include <random>

namespace rt::test {
namespace {

Log orderLog;
const Clip* watched = nullptr; // the clip whose children the classes report on

// A child with a class: its build and its removal may run code, which sees its parent.
class Watching : public Clip {
protected:
    void construct() override {
        orderLog("built " + name() + " " + std::to_string(parent()->numChildren()) + " at " +
                 std::to_string(parent()->getChildIndex(*this)));
    }
    void onRemovedFromStage() override {
        if (watched)
            orderLog("removed " + name() + " " + std::to_string(watched->numChildren()));
    }
};

constexpr int frameCount = 6;
constexpr int placementCount = 24;

// The strip's children by the rules, one child at a time: what a goto keeps, removes and
// builds, and where each new one goes. A new child is a slot with its placement until the
// runtime's object is known.
struct Model {
    struct Slot {
        const DisplayObject* object = nullptr;
        int placement = -1; // of a new child not yet matched
    };
    struct Entry {
        int placement;
        const DisplayObject* object; // null until matched
    };
    std::vector<Slot> order;
    std::vector<Entry> built; // in build order
    std::vector<std::pair<int, int>> spans;
    std::vector<bool> watching;
    int frame = 1;
    bool onStage = true;
    Log expected;

    int indexOf(const DisplayObject* o) const {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].object == o)
                return static_cast<int>(i);
        return -1;
    }
    bool stands(int placement, int f) const {
        return spans[placement].first <= f && f <= spans[placement].second;
    }
    void removed(const DisplayObject& o, bool watchingClass) {
        order.erase(order.begin() + indexOf(&o));
        if (watchingClass && onStage)
            expected("removed " + o.name() + " " + std::to_string(order.size()));
    }
    void gotoFrame(int to) {
        if (to == frame)
            return;
        frame = to;
        std::vector<Entry> leaving;
        std::erase_if(built, [&](const Entry& e) {
            if (stands(e.placement, to))
                return false;
            if (indexOf(e.object) >= 0)
                leaving.push_back(e);
            return true;
        });
        for (const Entry& e : leaving)
            removed(*e.object, watching[e.placement]);
        for (int p = 0; p < placementCount; ++p) {
            bool present = false;
            for (const Entry& e : built)
                present = present || e.placement == p;
            if (!stands(p, to) || present)
                continue;
            int above = -1, below = -1;
            for (const Entry& e : built) {
                int at = e.object ? indexOf(e.object) : -1;
                for (std::size_t i = 0; i < order.size() && !e.object; ++i)
                    if (!order[i].object && order[i].placement == e.placement)
                        at = static_cast<int>(i);
                if (at < 0)
                    continue;
                if (e.placement > p && (above < 0 || at < above))
                    above = at;
                if (e.placement < p && at > below)
                    below = at;
            }
            int at = above >= 0 ? above : below >= 0 ? below + 1 : 0;
            order.insert(order.begin() + at, Slot{nullptr, p});
            built.push_back({p, nullptr});
            if (watching[p])
                expected("built p" + std::to_string(p) + " " + std::to_string(order.size()) +
                         " at " + std::to_string(at));
        }
    }
    // Matches the new slots with the clip's children; false when they differ.
    bool match(const DisplayObject& clip, std::string& why) {
        const auto& actual = clip.children();
        if (actual.size() != order.size()) {
            why = std::to_string(actual.size()) + " children, the rules give " +
                  std::to_string(order.size());
            return false;
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            Slot& s = order[i];
            if (!s.object) {
                if (actual[i]->name() != "p" + std::to_string(s.placement)) {
                    why = "slot " + std::to_string(i) + " holds " + actual[i]->name() +
                          ", the rules give a new p" + std::to_string(s.placement);
                    return false;
                }
                s.object = actual[i].get();
                for (Entry& e : built)
                    if (!e.object && e.placement == s.placement)
                        e.object = s.object;
            } else if (s.object != actual[i].get()) {
                why = "slot " + std::to_string(i) + " holds " + actual[i]->name() +
                      ", the rules give " + s.object->name();
                return false;
            }
            if (clip.getChildIndex(*actual[i]) != static_cast<int>(i)) {
                why = actual[i]->name() + " reports index " +
                      std::to_string(clip.getChildIndex(*actual[i])) + " at " + std::to_string(i);
                return false;
            }
        }
        return true;
    }
};

class TimelineOrderTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        orderLog.entries.clear();
        ClassRegistry::instance().addFactory("Watching",
                                             [] { return std::make_shared<Watching>(); });
    }
    void TearDown() override {
        watched = nullptr;
        RuntimeTest::TearDown();
    }
    struct Child {
        std::string name, symbol;
        int first, last;
    };
    // Starts a root holding "strip", a stopped clip of `frames` frames with these children;
    // symbols but "leaf" are bound to the class of their name.
    Clip& startStrip(int frames, const std::vector<Child>& children, std::string stripClass = "") {
        SceneBuilder s;
        s.symbol("root");
        s.symbol("strip", frames).autoplay = false;
        s.symbol("strip").className = std::move(stripClass);
        s.symbol("leaf");
        for (const Child& c : children) {
            if (c.symbol != "leaf")
                s.symbol(c.symbol).className = c.symbol;
            s.place("strip", c.name, c.symbol, c.first, c.last);
        }
        s.place("root", "strip", "strip");
        start(s);
        return clip("strip");
    }
};

// Random frame spans, every third child with a class, gotos between any two frames, and code
// that adds children, removes them, moves them, takes timeline children away and puts them back.
TEST_F(TimelineOrderTest, ChildrenStandWhereTheRulesPutThemOneAtATime) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        watched = nullptr; // the last seed's strip is gone with its runtime
        restart(options());
        orderLog.entries.clear();
        std::mt19937 random(seed);
        Model model;
        model.onStage = seed != 4; // off the stage no stage hook runs at all
        std::vector<Child> children;
        for (int p = 0; p < placementCount; ++p) {
            int first = 1 + static_cast<int>(random() % frameCount);
            int last = first + static_cast<int>(random() % (frameCount - first + 1));
            model.spans.push_back({first, last});
            model.watching.push_back(p % 3 == 0);
            children.push_back(
                {"p" + std::to_string(p), p % 3 == 0 ? "Watching" : "leaf", first, last});
        }
        Clip& strip = startStrip(frameCount, children);
        std::shared_ptr<DisplayObject> keepStrip = strip.sharedAs<DisplayObject>();
        if (!model.onStage)
            root().removeChild(strip);
        watched = &strip;
        orderLog.entries.clear();
        for (int p = 0; p < placementCount; ++p)
            if (model.stands(p, 1)) {
                model.order.push_back({nullptr, p});
                model.built.push_back({p, nullptr});
            }
        auto holder = std::make_shared<Clip>();           // off the stage
        std::vector<std::shared_ptr<DisplayObject>> keep; // no address is used twice
        std::string why;
        ASSERT_TRUE(model.match(strip, why)) << why;
        for (int step = 0; step < 400; ++step) {
            const auto& kids = strip.children();
            const int n = strip.numChildren();
            std::string what;
            switch (random() % 8) {
            case 0: {
                auto extra = std::make_shared<Clip>();
                extra->setName("code" + std::to_string(step));
                keep.push_back(extra);
                int at = static_cast<int>(random() % (n + 1));
                strip.addChildAt(extra, at);
                model.order.insert(model.order.begin() + at, {extra.get(), -1});
                what = "code adds " + extra->name();
                break;
            }
            case 1:
                if (n > 0) {
                    auto c = kids[random() % n];
                    keep.push_back(c);
                    what = "code removes " + c->name();
                    strip.removeChild(*c);
                    model.removed(*c, dynamic_cast<Watching*>(c.get()) != nullptr);
                }
                break;
            case 2:
                if (n > 0) {
                    auto c = kids[random() % n];
                    int to = static_cast<int>(random() % n);
                    what = "code moves " + c->name() + " to " + std::to_string(to);
                    model.order.erase(model.order.begin() + model.indexOf(c.get()));
                    model.order.insert(model.order.begin() + to, {c.get(), -1});
                    strip.setChildIndex(*c, to);
                }
                break;
            case 3:
                if (n > 0) {
                    auto c = kids[random() % n];
                    keep.push_back(c);
                    what = "code takes " + c->name() + " elsewhere";
                    holder->addChild(c);
                    model.removed(*c, dynamic_cast<Watching*>(c.get()) != nullptr);
                }
                break;
            case 4:
                if (holder->numChildren() > 0) {
                    auto c = holder->children()[random() % holder->numChildren()];
                    int at = static_cast<int>(random() % (n + 1));
                    what = "code puts " + c->name() + " back at " + std::to_string(at);
                    strip.addChildAt(c, at);
                    model.order.insert(model.order.begin() + at, {c.get(), -1});
                }
                break;
            default: {
                int to = 1 + static_cast<int>(random() % frameCount);
                what = "goto " + std::to_string(to);
                model.gotoFrame(to); // first: the children that leave are freed
                strip.gotoAndStop(to);
            }
            }
            ASSERT_TRUE(model.match(strip, why)) << "step " << step << " (" << what << "): " << why;
            ASSERT_EQ(orderLog.joined(), model.expected.joined())
                << "step " << step << " (" << what << "): what the classes saw";
        }
    }
}

// Counts the builds of a class that sends its parent on to frame 3 while frame 2 is built.
class Mover : public Clip {
protected:
    void construct() override {
        orderLog("built " + name());
        static_cast<Clip*>(parent())->gotoAndStop(3);
    }
};

// One that sends its parent on to frame 3 when it leaves the stage.
class MoverOnLeaving : public Clip {
protected:
    void onRemovedFromStage() override {
        orderLog("left " + name());
        if (watched)
            const_cast<Clip*>(watched)->gotoAndStop(3);
    }
};

std::string names(const DisplayObject& o) {
    std::string out;
    for (const auto& c : o.children())
        out += (out.empty() ? "" : ",") + c->name();
    return out;
}

TEST_F(TimelineOrderTest, AScriptThatMovesItsClipOnWhileAFrameIsBuiltLeavesThatFrameWhole) {
    ClassRegistry::instance().addFactory("Mover", [] { return std::make_shared<Mover>(); });
    Clip& strip = startStrip(4, {{"a", "leaf", 1, 2},
                                 {"m", "Mover", 2, 2},
                                 {"b", "leaf", 2, 3},
                                 {"c", "leaf", 3, 4},
                                 {"d", "leaf", 1, 4}});
    // Frame 2 starts with a kept and m built; m sends the clip to frame 3 before b is built.
    const std::vector<std::pair<int, const char*>> steps = {{2, "b,c,d"}, {1, "a,d"},   {4, "c,d"},
                                                            {2, "b,c,d"}, {3, "b,c,d"}, {1, "a,d"}};
    for (auto [frame, want] : steps) {
        strip.gotoAndStop(frame);
        EXPECT_EQ(strip.currentFrame(), frame == 2 ? 3 : frame);
        EXPECT_EQ(names(strip), want) << "after goto " << frame;
    }
    EXPECT_EQ(orderLog.joined(), "built m built m");
}

TEST_F(TimelineOrderTest, AStageHookThatMovesItsClipOnEndsTheGotoThatRemovedIt) {
    Log scripts;
    ClassRegistry::instance().addFactory("MoverOnLeaving",
                                         [] { return std::make_shared<MoverOnLeaving>(); });
    struct Strip : Clip {
        Log* log = nullptr;
        void construct() override {
            for (int f = 1; f <= 3; ++f)
                addFrameScript(f, [this, f] { (*log)("frame " + std::to_string(f)); });
        }
    };
    ClassRegistry::instance().addFactory("Strip", [&scripts] {
        auto c = std::make_shared<Strip>();
        c->log = &scripts;
        return c;
    });
    Clip& strip = startStrip(
        3, {{"m", "MoverOnLeaving", 1, 1}, {"two", "leaf", 2, 2}, {"three", "leaf", 3, 3}},
        "Strip");
    watched = &strip;
    scripts.entries.clear();
    strip.gotoAndStop(2); // m leaves, and its hook sends the clip on to frame 3
    EXPECT_EQ(orderLog.joined(), "left m");
    EXPECT_EQ(strip.currentFrame(), 3);
    EXPECT_EQ(names(strip), "three") << "frame 2's children must not be built on frame 3";
    EXPECT_EQ(scripts.joined(), "frame 3") << "frame 2's script must not run after frame 3's";
}

} // namespace
} // namespace rt::test
