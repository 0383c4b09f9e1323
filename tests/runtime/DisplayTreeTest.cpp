// The display tree: children order, names and paths, coordinates, bounds and overlap.
#include "RuntimeFixture.h"

#include "runtime/Shape.h"

#include <random>

namespace rt::test {
namespace {

using DisplayTreeTest = RuntimeTest;

// Joins the names of the direct children from index 0 up, so a check of the order is one string
// compare. Grandchildren are not visited and no separator is written, which reads clearly only
// while each name is one letter.
std::string names(const DisplayObject& o) {
    std::string out;
    for (const auto& c : o.children())
        out += c->name();
    return out;
}

std::shared_ptr<DisplayObject> named(const std::string& n) {
    auto o = std::make_shared<Clip>();
    o->setName(n);
    return o;
}

// Each step starts from the order the one before it left, so moving or dropping a call changes
// what the later strings must be.
TEST_F(DisplayTreeTest, ChildIndexOperations) {
    auto parent = std::make_shared<Clip>();
    auto a = named("a"), b = named("b"), c = named("c");
    parent->addChild(a);
    parent->addChild(b);
    parent->addChildAt(c, 0);
    EXPECT_EQ(names(*parent), "cab");
    parent->setChildIndex(*c, 99);
    EXPECT_EQ(names(*parent), "abc") << "an index beyond the last child puts it on top";
    parent->setChildIndex(*c, 1);
    EXPECT_EQ(names(*parent), "acb");
    // a stands first in "acb" and is still a child, so it has to leave its old place before it is
    // put back: the list keeps three entries, and index 99 lands a at the end.
    parent->addChildAt(a, 99);
    EXPECT_EQ(names(*parent), "cba") << "adding a child again moves it";
    auto other = std::make_shared<Clip>();
    other->addChild(b);
    EXPECT_EQ(names(*parent), "ca") << "adding to another parent takes it away from the first";
    EXPECT_EQ(b->parent(), other.get());
    parent->removeChild(*b); // not its child: nothing
    parent->removeChild(*a);
    EXPECT_EQ(names(*parent), "c");
    EXPECT_EQ(parent->getChildIndex(*a), -1);
    // parent already holds c, so this would close a ring, and a walk down children() or up
    // parent() would never end. The call must throw instead.
    EXPECT_THROW(c->addChild(parent), std::invalid_argument) << "a cycle in the tree";
}

TEST_F(DisplayTreeTest, FindPathStageAndShown) {
    SceneBuilder s("rootClip");
    s.symbol("rootClip");
    s.symbol("garland");
    s.symbol("knot");
    s.place("rootClip", "guirlande", "garland");
    s.place("garland", "noeud1", "knot").visible = false;
    start(s);
    // find() takes names relative to the object it is called on, so the root's own name is left
    // out here although path() starts with it. A miss gives null whether the last name is unknown
    // or an earlier one.
    DisplayObject* knot = root().find("guirlande.noeud1");
    ASSERT_NE(knot, nullptr);
    EXPECT_EQ(knot->path(), "rootClip.guirlande.noeud1");
    EXPECT_EQ(root().find("guirlande.nothing"), nullptr);
    EXPECT_EQ(root().find("nothing.noeud1"), nullptr);
    EXPECT_EQ(knot->stage(), &runtime->stage());
    EXPECT_FALSE(knot->shownOnScreen());
    // The knot's own flag goes on as its parent's goes off, so the next false can only come from
    // the ancestor.
    knot->setVisible(true);
    clip("guirlande").setVisible(false);
    EXPECT_FALSE(knot->shownOnScreen()) << "a hidden ancestor hides it";
    auto loose = runtime->createClip("knot");
    EXPECT_FALSE(loose->onStage());
}

TEST_F(DisplayTreeTest, CoordinatesGoThroughEveryAncestorsPositionAndScale) {
    auto outer = std::make_shared<Clip>();
    auto inner = std::make_shared<Clip>();
    runtime->stage().addChild(outer);
    outer->addChild(inner);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(10, 20);
    inner->setScaleX(0.5);
    Point g = inner->localToGlobal({4, 4});
    // The inner scale applies first, then the inner position, then the outer scale and position: x
    // is 100 + 2 * (10 + 2) = 124. Only scaleX was set on inner, so y keeps its 4 whole: 50 + 2 *
    // (20 + 4) = 98.
    EXPECT_DOUBLE_EQ(g.x, 100 + 2 * (10 + 0.5 * 4));
    EXPECT_DOUBLE_EQ(g.y, 50 + 2 * (20 + 4));
    Point back = inner->globalToLocal(g);
    EXPECT_DOUBLE_EQ(back.x, 4);
    EXPECT_DOUBLE_EQ(back.y, 4);
}

// A scene of boxes for bounds and overlap.
class BoundsTest : public RuntimeTest {
protected:
    // gtest calls only the most derived SetUp, so the base one has to be called here, before the
    // scene is started.
    void SetUp() override {
        RuntimeTest::SetUp();
        SceneBuilder s;
        s.symbol("root");
        s.symbol("zone", 2).autoplay = false;
        s.box("zone", {0, 0, 100, 100}, 1, 1); // frame 2 is empty
        s.symbol("tree");
        // The art lies around the symbol's own origin, -10 to 10. Placed at x = 50 it covers 40 to
        // 60 inside the holder, and the figures in the tests below are worked out from that.
        s.box("tree", {-10, -10, 20, 20});
        s.symbol("holder");
        s.place("holder", "tree", "tree").x = 50;
        s.place("root", "zone", "zone").x = 200;
        s.place("root", "holder", "holder");
        start(s);
    }
};

TEST_F(BoundsTest, BoundsHoldOwnArtAndDescendantsInTheAskedSpace) {
    Clip& holder = clip("holder");
    holder.setPosition(10, 10);
    holder.setScale(2);
    // Without an argument the box is in stage coordinates: 40..60 in the holder becomes 10 + 2 *
    // 40 = 90 to 130. Asked in the holder's own space, its position and scale drop out and 40..60
    // is left.
    auto b = holder.bounds();
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x, 10 + 2 * 40);
    EXPECT_DOUBLE_EQ(b->width, 40);
    auto local = holder.bounds(&holder);
    ASSERT_TRUE(local);
    EXPECT_DOUBLE_EQ(local->x, 40);
    EXPECT_DOUBLE_EQ(local->width, 20);
    holder.child("tree").setVisible(false);
    EXPECT_TRUE(holder.bounds()) << "hidden content still counts in bounds";
    clip("zone").gotoAndStop(2);
    EXPECT_FALSE(clip("zone").bounds()) << "an empty frame has no box";
}

TEST_F(BoundsTest, OverlapTable) {
    Clip& zone = clip("zone");   // stage box 200..300
    Clip& tree = clip("holder"); // stage box 40..60 at x = 0
    struct Case {
        double treeX;
        bool treeVisible;
        bool overlaps;
        const char* what;
    };
    // With the holder at x the tree covers x + 40 to x + 60: at 140 its right edge is 200, exactly
    // the zone's left edge, and at 141 it is 201. Vertically -10..10 always crosses 0..100, so x
    // alone decides.
    const Case cases[] = {
        {0, true, false, "far apart"},
        {150, true, true, "boxes cross"},
        {150, false, true, "a hidden object still overlaps"},
        {140, true, false, "boxes touching at an edge do not overlap"},
        {141, true, true, "one unit inside"},
        {300, true, false, "touching on the other side"},
    };
    for (const auto& c : cases) {
        tree.setX(c.treeX);
        tree.setVisible(c.treeVisible);
        EXPECT_EQ(tree.hitTestObject(zone), c.overlaps) << c.what;
        EXPECT_EQ(zone.hitTestObject(tree), c.overlaps) << c.what << " (other way round)";
    }
    // At 150 the boxes crossed in the table, so only the zone's change of frame can turn the
    // answer to false.
    tree.setX(150);
    zone.gotoAndStop(2);
    EXPECT_FALSE(tree.hitTestObject(zone)) << "a zone on its empty frame overlaps nothing";
}

TEST_F(BoundsTest, ShapeCirclesMakeTheBoxAndAMaskKeepsItsOwnTransform) {
    auto mask = Shape::create();
    mask->setPosition(5, 5);
    EXPECT_FALSE(mask->bounds());
    mask->graphics().drawCircle(0, 0, 10); // outside a fill: paints nothing
    EXPECT_FALSE(mask->bounds());
    mask->graphics().beginFill(0xff0000);
    mask->graphics().drawCircle(10, 10, 5);
    mask->graphics().drawCircle(30, 10, 5);
    mask->graphics().endFill();
    root().addChild(mask);
    clip("holder").setMask(mask);
    EXPECT_TRUE(mask->isMask());
    EXPECT_EQ(clip("holder").mask(), mask.get());
    auto b = mask->bounds();
    ASSERT_TRUE(b);
    // The circles span 5..15 and 25..35, together 5..35, and the mask's own position adds 5: x is
    // 10 and the width 30.
    EXPECT_DOUBLE_EQ(b->x, 10);
    EXPECT_DOUBLE_EQ(b->width, 30);
    mask->graphics().clear();
    EXPECT_FALSE(mask->bounds());
}

TEST_F(DisplayTreeTest, AMaskGivenToASecondObjectLeavesTheFirst) {
    auto parent = std::make_shared<Clip>();
    auto a = named("a"), b = named("b");
    auto m = Shape::create();
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(m);
    a->setMask(m);
    auto generation = DisplayObject::displayGeneration();
    // Giving m to b has to clear a's link as well, and count as a change of the display, since a
    // looks different though nothing was called on it.
    b->setMask(m);
    EXPECT_NE(DisplayObject::displayGeneration(), generation) << "a is shown unmasked now";
    EXPECT_EQ(a->mask(), nullptr) << "a mask masks one object";
    EXPECT_EQ(b->mask(), m.get());
    // a no longer holds m, so clearing a's mask must not reset the mark that b's use still needs.
    a->setMask(nullptr);
    EXPECT_TRUE(m->isMask()) << "b still uses it: it must not be painted";
    a->setMask(m);
    EXPECT_EQ(b->mask(), nullptr);
    EXPECT_TRUE(m->isMask());
    generation = DisplayObject::displayGeneration();
    a->setMask(m);
    EXPECT_EQ(DisplayObject::displayGeneration(), generation) << "the same mask again is no change";
    // The parent shares ownership of a, so it must let go before the reset below can free the
    // object.
    parent->removeChild(*a);
    a.reset(); // the masked object is freed: the mask is painted as itself
    EXPECT_FALSE(m->isMask());
    b->setMask(m);
    b->setMask(nullptr);
    EXPECT_FALSE(m->isMask());
}

// Bounds worked out from scratch through the public tree, for checking the cached ones.
std::optional<Rect> referenceBounds(const DisplayObject& o) {
    // Empty until the first box is added: starting from a zero Rect would wrongly pull the point
    // 0, 0 into the union.
    std::optional<Rect> out;
    auto add = [&](Rect local, const DisplayObject& in) {
        Point a = in.localToGlobal({local.x, local.y});
        Point b = in.localToGlobal({local.right(), local.bottom()});
        // A negative scale swaps the two corners, hence min and abs. Two opposite corners are
        // enough only while transforms move and scale and do not rotate.
        Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (!out)
            out = r;
        else {
            double x0 = std::min(out->x, r.x), y0 = std::min(out->y, r.y);
            out = Rect{x0, y0, std::max(out->right(), r.right()) - x0,
                       std::max(out->bottom(), r.bottom()) - y0};
        }
    };
    // A std::function, because the lambda has to call itself by name. Visibility is not looked at,
    // as hidden content counts in bounds.
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& d) {
        if (auto own = d.ownBounds())
            add(*own, d);
        for (const auto& c : d.children())
            walk(*c);
    };
    walk(o);
    return out;
}

TEST_F(DisplayTreeTest, CachedBoundsFollowEveryKindOfChange) {
    SceneBuilder s;
    s.symbol("root");
    s.symbol("blink", 2).autoplay = false;
    s.box("blink", {0, 0, 30, 10}, 1, 1); // frame 2 shows nothing
    start(s);
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(runtime->createClip("blink"));
    for (int i = 0; i < 2; ++i)
        nodes.push_back(Shape::create());
    for (auto& n : nodes)
        root().addChild(n);
    // The seed is fixed, so a failing step number can be reached again by running the same build.
    std::mt19937 random(12345);
    auto pick = [&] { return nodes[random() % nodes.size()]; };
    // Whole numbers from -100 to 99. The cast comes before the subtraction, because the
    // generator's values are unsigned and would wrap below zero.
    auto value = [&] { return static_cast<double>(random() % 200) - 100; };
    for (int step = 0; step < 2000; ++step) {
        auto n = pick();
        std::string change;
        switch (random() % 7) {
        case 0:
            change = "move";
            n->setPosition(value(), value());
            break;
        case 1:
            change = "scale";
            // From -2 to 1.98, so mirrored and zero-width objects come up too.
            n->setScaleX(value() / 50);
            break;
        case 2: {
            change = "reparent";
            auto p = pick();
            // A node cannot go into itself or into its own descendant: addChild would throw on the
            // cycle.
            if (p != n && !n->contains(*p))
                p->addChild(n);
            break;
        }
        case 3:
            change = "remove";
            // A nested node is taken out and left without a parent; one that is loose or directly
            // under the root is put on top of the root, so loose nodes come back into play.
            if (n->parent() && n->parent() != &root())
                n->parent()->removeChild(*n);
            else
                root().addChild(n);
            break;
        case 4:
            change = "frame";
            if (auto* c = dynamic_cast<Clip*>(n.get()))
                c->gotoAndStop(c->currentFrame() == 1 ? 2 : 1);
            break;
        case 5:
            change = "draw";
            if (auto* sh = dynamic_cast<Shape*>(n.get())) {
                sh->graphics().beginFill(0);
                sh->graphics().drawCircle(value(), value(), 5 + random() % 20);
            }
            break;
        case 6:
            change = "clear";
            if (auto* sh = dynamic_cast<Shape*>(n.get()))
                sh->graphics().clear();
            break;
        }
        // Every node is compared, not just the changed one, since a change also shows in the boxes
        // of its ancestors and descendants. Asking them all also leaves their boxes worked out
        // before the next step, so a cache that misses a change is caught.
        for (auto& m : nodes) {
            auto got = m->bounds();
            auto want = referenceBounds(*m);
            ASSERT_EQ(got.has_value(), want.has_value()) << "step " << step << " after " << change;
            if (!got)
                continue;
            ASSERT_NEAR(got->x, want->x, 1e-9) << "step " << step << " after " << change;
            ASSERT_NEAR(got->y, want->y, 1e-9) << "step " << step << " after " << change;
            ASSERT_NEAR(got->width, want->width, 1e-9) << "step " << step << " after " << change;
            ASSERT_NEAR(got->height, want->height, 1e-9) << "step " << step << " after " << change;
        }
    }
}

} // namespace
} // namespace rt::test
