// The shuffle: draws held inside the deck, the all-zero source, and the spread of a seeded deal.
#include "bonus/Deal.h"
#include "bonus/BoardLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace bonus {
namespace {

TEST(Deal, DrawIsAlwaysAnEntryOfTheDeck) {
    struct Case {
        double u;
        int n;
        int expected;
    };
    const double justBelowOne = std::nextafter(1.0, 0.0);
    const Case cases[] = {
        {0.0, 6, 0},          {0.5, 6, 3},   {justBelowOne, 6, 5},
        {justBelowOne, 1, 0}, {1.0, 6, 5},   {1.7, 6, 5},
        {-0.25, 6, 0},        {0.999, 2, 1}, {std::numeric_limits<double>::quiet_NaN(), 6, 0},
        {0.34, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawIndex(c.u, c.n), c.expected) << "u = " << c.u << ", n = " << c.n;
}

TEST(Deal, AllZeroSourceTakesTheDeckInOrderColumnByColumn) {
    // With u = 0 every draw takes the first entry left, so cells get 1, 1, 2, 2, ... in
    // dealing order (rows within a column, then the next column).
    const auto zero = [] { return 0.0; };
    EXPECT_EQ(dealFaces(3, zero), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(dealFaces(4, zero), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(dealFaces(6, zero), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
}

TEST(Deal, SourceAtItsUpperEdgeStillDealsEveryFaceTwice) {
    // A source that gives 1 (outside its promised range) must not read past the deck.
    const auto one = [] { return 1.0; };
    EXPECT_EQ(dealFaces(3, one), (std::vector<int>{3, 3, 2, 2, 1, 1}));
}

TEST(Deal, SeededDealsPutEveryFaceTwiceAndSpreadFacesEvenlyOverCells) {
    for (const BoardLayout& layout : boardLayouts) {
        std::mt19937_64 engine(layout.level);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const auto random = [&] { return uniform(engine); };
        const int deals = 6000;
        std::map<std::pair<int, int>, int> cellFace; // (cell, face) -> deals
        for (int d = 0; d < deals; ++d) {
            const auto faces = dealFaces(layout.pairs, random);
            ASSERT_EQ(static_cast<int>(faces.size()), layout.tiles()) << "level " << layout.level;
            std::map<int, int> perFace;
            for (std::size_t cell = 0; cell < faces.size(); ++cell) {
                ++perFace[faces[cell]];
                ++cellFace[{static_cast<int>(cell), faces[cell]}];
            }
            for (int face = 1; face <= layout.pairs; ++face)
                ASSERT_EQ(perFace[face], 2) << "level " << layout.level << ": face " << face
                                            << " is not on exactly two tiles";
        }
        // Each face should stand on each cell in about 2/(2K) of the deals.
        const double expected = deals * 2.0 / layout.tiles();
        for (int cell = 0; cell < layout.tiles(); ++cell)
            for (int face = 1; face <= layout.pairs; ++face)
                EXPECT_NEAR((cellFace[{cell, face}]), expected, expected * 0.15)
                    << "level " << layout.level << ": face " << face << " on cell " << cell
                    << " is far from an even shuffle";
    }
}

} // namespace
} // namespace bonus
