// The check that art boxes of one list share no frame: the clash it names, against each box
// compared with every earlier one in turn, on a table of lists and on many made at random.
#include "runtime/ArtOverlap.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// The first clash of a list: the box that makes it and the frame named, or none.
struct Clash {
    std::size_t box = 0;
    int frame = 0;
    bool operator==(const Clash&) const = default;
};

// Each box against every earlier one, the earliest first: the rule the check must keep.
std::optional<Clash> clashComparingEveryPair(const Spans& spans) {
    for (std::size_t i = 0; i < spans.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (spans[i].first <= spans[j].second && spans[j].first <= spans[i].second)
                return Clash{i, std::max(spans[i].first, spans[j].first)};
    return std::nullopt;
}

std::optional<Clash> clashOf(const Spans& spans) {
    rt::ArtFrames frames;
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (auto frame = frames.add(spans[i].first, spans[i].second))
            return Clash{i, *frame};
    return std::nullopt;
}

std::string shown(const std::optional<Clash>& c) {
    return c ? "box " + std::to_string(c->box) + " on frame " + std::to_string(c->frame) : "none";
}

TEST(ArtOverlap, TheFirstBoxThatClashesIsNamedAtTheEarliestBoxItClashesWith) {
    struct Case {
        const char* what;
        Spans spans;
        std::optional<Clash> expected;
    };
    const Case cases[] = {
        {"no boxes", {}, std::nullopt},
        {"boxes side by side", {{1, 1}, {2, 2}, {3, 9}}, std::nullopt},
        {"boxes written out of order", {{7, 9}, {1, 2}, {3, 6}, {10, 10}}, std::nullopt},
        {"a box on the same frame", {{4, 4}, {4, 4}}, Clash{1, 4}},
        {"a box ending where the other starts", {{5, 8}, {1, 5}}, Clash{1, 5}},
        {"a box inside another", {{1, 10}, {3, 4}}, Clash{1, 3}},
        {"a box around another", {{3, 4}, {1, 10}}, Clash{1, 3}},
        {"a box over two: the one written first counts", {{1, 3}, {5, 6}, {2, 5}}, Clash{2, 2}},
        {"the same, written the other way: the later frame", {{5, 6}, {1, 3}, {2, 5}}, Clash{2, 5}},
        {"a box over three, the middle one written first",
         {{4, 8}, {1, 2}, {9, 9}, {2, 9}},
         Clash{3, 4}},
        {"two clashes: the first box that clashes ends the list",
         {{1, 2}, {2, 3}, {3, 4}},
         Clash{1, 2}},
        {"a clash late in a long list",
         {{1, 1}, {3, 3}, {5, 5}, {7, 7}, {2, 2}, {6, 8}},
         Clash{5, 7}},
        {"the last frames of the range",
         {{2147483646, 2147483647}, {1, 2147483647}},
         Clash{1, 2147483646}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(clashComparingEveryPair(c.spans)), shown(c.expected))
            << c.what << ": the table disagrees with the rule";
        EXPECT_EQ(shown(clashOf(c.spans)), shown(c.expected)) << c.what;
    }
}

TEST(ArtOverlap, ManyListsMadeAtRandomClashWhereComparingEveryPairSaysTheyDo) {
    std::mt19937 random(18);
    int clashes = 0;
    for (int round = 0; round < 3000; ++round) {
        int frames = 1 + static_cast<int>(random() % 60);
        std::size_t boxes = random() % 12;
        Spans spans;
        for (std::size_t i = 0; i < boxes; ++i) {
            int a = 1 + static_cast<int>(random() % frames);
            int b = 1 + static_cast<int>(random() % frames);
            int length = static_cast<int>(random() % 3); // mostly short spans: fewer clashes
            spans.emplace_back(std::min(a, b), std::min(std::min(a, b) + length, std::max(a, b)));
        }
        auto expected = clashComparingEveryPair(spans);
        clashes += expected.has_value();
        ASSERT_EQ(shown(clashOf(spans)), shown(expected)) << "round " << round;
    }
    EXPECT_GT(clashes, 300) << "the lists should clash often enough to test the clash named";
    EXPECT_LT(clashes, 2700) << "and pass often enough to test the lists that load";
}

} // namespace
