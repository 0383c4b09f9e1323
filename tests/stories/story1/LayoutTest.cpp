// Story 1's layout as the pages need it to be playable: every draggable starts off its target,
// the baubles' twins hang inside the tree's zone and the knot taps cover their knots.
#include "Story1Harness.h"

namespace {

using namespace story1test;

bool contains(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

TEST(Story1Layout, EveryDraggableStartsOffItsTarget) {
    struct Case {
        int page;
        std::string object, target;
    };
    // In page order: the app only pages forward here.
    std::vector<Case> cases = {{1, "sapinPage01", "zonePage01"}};
    for (int n = 1; n <= 8; ++n)
        cases.push_back({2, "boule" + std::to_string(n), "zonePage02"});
    cases.push_back({5, "ecureuilPage05", "zoneEcureuil"});
    cases.push_back({5, "lapinPage05", "zoneLapin"});
    Story1 app;
    for (const auto& c : cases) {
        app.toPage(c.page);
        EXPECT_FALSE(pages::dropTest(app.on(c.page, c.object), app.on(c.page, c.target)))
            << "page " << c.page << ": " << c.object << " starts on " << c.target;
    }
}

TEST(Story1Layout, TwinsHangInTheZoneAndKnotTapsCoverTheirKnots) {
    Story1 app;
    app.toPage(2);
    const auto zone = app.on(2, "zonePage02").bounds();
    ASSERT_TRUE(zone.has_value());
    for (int n = 1; n <= 8; ++n) {
        const auto twin = app.on(2, "bouleSapin" + std::to_string(n)).bounds();
        ASSERT_TRUE(twin.has_value());
        EXPECT_TRUE(contains(*zone, *twin)) << "bouleSapin" << n << " hangs outside the tree";
    }
    app.toPage(3);
    for (int n = 1; n <= 3; ++n) {
        const auto tap = app.on(3, "ACTnoeud" + std::to_string(n) + "Page03").bounds();
        const auto knot = app.on(3, "guirlande.noeud" + std::to_string(n)).bounds();
        ASSERT_TRUE(tap && knot);
        EXPECT_TRUE(contains(*tap, *knot)) << "the tap of knot " << n << " does not cover it";
    }
}

} // namespace
