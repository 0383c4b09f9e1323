// The memory board on the stage: the deal per level, the turn's three cases and the match pause.
#include "BonusHarness.h"

#include "app/PictureBook.h"
#include "bonus/BoardLayout.h"
#include "bonus/ColorMatch.h"
#include "bonus/Deal.h"
#include "bonus/LevelPages.h"
#include "runtime/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace bonus::test {
namespace {

// These tests play the memory board through BonusHarness: they pick tiles by the face they hide,
// click them, move the virtual clock and then read the tiles' frames, the board's two chosen
// tiles, the score and the sound log. A tile shows its face when its frame number equals its
// `col`, which is what this helper tells. Time stands still between calls, so a pause ends only
// when a test advances the clock. Scores and sounds live in statics of each board class and
// outlast a board; a new harness resets them, so tests do not depend on the order in which they
// run.
bool faceUp(const MemoryTile& t) {
    return t.currentFrame() == t.col;
}

// One harness visits the levels in turn, so each board after the first is dealt by a frame change
// inside a running screen.
TEST(MemoryBoard, EachLevelDealsEveryFaceTwiceFaceDownOnItsGrid) {
    BonusHarness h(7);
    for (const BoardLayout& layout : boardLayouts) {
        SCOPED_TRACE("level " + std::to_string(layout.level));
        h.screen().gotoAndStop(firstFrameOfLevel(layout.level));
        MemoryBoard& board = h.board();
        // The board's resting place is one more than the grid's size on each axis: a grid of 3
        // columns and 2 rows puts it at (4, 3).
        EXPECT_EQ(board.x(), layout.columns + 1) << "board not moved after the deal";
        EXPECT_EQ(board.y(), layout.rows + 1);
        EXPECT_TRUE(board.colordeck.empty()) << "the deal left cards in the deck";

        // The tiles come in dealing order, so `k` runs down one column before it moves to the
        // next. The count is an ASSERT because the loop below indexes the vector with `k` and
        // would read past its end on a short deal.
        const auto tiles = h.tiles();
        ASSERT_EQ(static_cast<int>(tiles.size()), layout.tiles());
        std::map<int, int> perFace;
        int k = 0;
        for (int c = 1; c <= layout.columns; ++c) {
            for (int r = 1; r <= layout.rows; ++r, ++k) {
                const MemoryTile& t = *tiles[static_cast<std::size_t>(k)];
                EXPECT_EQ(t.symbolName(), layout.tileSymbol);
                EXPECT_EQ(t.x(), layout.tileX(c)) << "column " << c << " row " << r;
                EXPECT_EQ(t.y(), layout.tileY(r)) << "column " << c << " row " << r;
                EXPECT_EQ(t.currentFrame(), layout.backFrame) << "tile not face down";
                EXPECT_FALSE(t.isPlaying());
                ++perFace[t.col];
            }
        }
        for (int face = 1; face <= layout.pairs; ++face)
            EXPECT_EQ(perFace[face], 2) << "face " << face;
        // The lookups above have already added any missing face with a count of 0, so the map is
        // larger than the number of pairs only if some tile has a face outside the range.
        EXPECT_EQ(static_cast<int>(perFace.size()), layout.pairs) << "a face outside 1..K";
    }
}

TEST(MemoryBoard, TileGridFitsTheStageAndStaysClearOfTheButtons) {
    // The grids' right edge must stay left of the level buttons' column.
    BonusHarness h;
    for (const BoardLayout& layout : boardLayouts) {
        h.screen().gotoAndStop(firstFrameOfLevel(layout.level));
        // The bounds are optional, so they are checked before use. The grid must end strictly left
        // of the reset button and start strictly below the home icon, but it may touch 800 at the
        // bottom.
        const auto grid = h.board().bounds();
        ASSERT_TRUE(grid);
        const auto buttons = h.page().child(h.page().row().resetButton).bounds();
        EXPECT_LT(grid->right(), buttons->x) << "level " << layout.level;
        EXPECT_LE(grid->bottom(), 800) << "level " << layout.level;
        EXPECT_GT(grid->y, h.screen().child("iconeHome").bounds()->bottom())
            << "level " << layout.level << ": home icon over the grid";
    }
}

TEST(MemoryBoard, DealsFromTheRuntimesRandomSourceColumnByColumn) {
    // The board must take one draw per cell, in dealing order, as the shuffle does; the same
    // seed then gives the same faces from a bare runtime's source.
    for (const int frame : {1, 5, 9}) {
        // Two frames belong to each level, the odd one first: frames 1, 5 and 9 give levels 1, 3
        // and 5.
        const int level = (frame + 1) / 2;
        std::vector<int> onBoard;
        {
            // The inner scope ends this harness, runtime included, before the bare runtime below
            // is made; only the faces are carried over.
            BonusHarness h(21);
            if (frame != 1)
                h.screen().gotoAndStop(frame); // frame 1's deal came first: skip its draws
            auto tiles = h.tiles();
            // Sorting by x and then y rebuilds the dealing order from the positions alone, so the
            // comparison does not lean on the order of the board's children.
            std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) {
                return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
            });
            for (auto* t : tiles) // column by column, as placed
                onBoard.push_back(t->col);
        }
        // The bare runtime is never started, so no scene takes draws from its source. Both sides
        // therefore begin at the first number of seed 21.
        LoggingAudio audio(100);
        rt::RuntimeOptions options;
        options.seed = 21;
        options.audio = &audio;
        rt::Runtime bare(options);
        if (frame != 1)
            dealFaces(boardLayout(1).pairs, [&] { return bare.random(); });
        // The expected deal has to come after the skipped one, since both take from the same
        // sequence. For frame 5, level 1's draws go first and level 3's follow.
        const auto expected = dealFaces(boardLayout(level).pairs, [&] { return bare.random(); });
        EXPECT_EQ(onBoard, expected) << "level " << level;
    }
}

TEST(MemoryBoard, SameSeedSameDealOtherSeedOtherDeal) {
    // Each call builds its own harness, so the random source starts over from the seed. The seeds
    // are fixed, which makes the unequal deals below a repeatable result and not a matter of luck.
    auto faces = [](std::uint64_t seed) {
        BonusHarness h(seed);
        h.screen().gotoAndStop(firstFrameOfLevel(5));
        std::vector<int> cols;
        for (auto* t : h.tiles())
            cols.push_back(t->col);
        return cols;
    };
    EXPECT_EQ(faces(11), faces(11));
    EXPECT_NE(faces(11), faces(12)) << "the deal ignores the random source";
}

TEST(MemoryBoard, FirstClickShowsAFaceAndClickingItAgainDoesNothing) {
    BonusHarness h;
    auto* t = h.tiles()[0];
    h.audio().clear();
    h.click(*t);
    EXPECT_TRUE(faceUp(*t));
    EXPECT_EQ(h.board().first_tile.get(), t);
    EXPECT_EQ(h.audio().startedFiles(), std::vector<std::string>{"retourner01.mp3"});

    // Emptying the log here leaves only what the repeat click does. The tile must stay the first
    // choice without filling the second place, or it would be compared with itself.
    h.audio().clear();
    h.click(*t);
    EXPECT_TRUE(faceUp(*t));
    EXPECT_EQ(h.board().second_tile, nullptr) << "the first tile became the second too";
    EXPECT_TRUE(h.audio().startedFiles().empty()) << "a repeat click played a sound";
}

// The clock is taken to the last millisecond of the pause: 500 + 499 = 999 ms after the second
// click the pair must still show, and one more millisecond must turn it back. The clicks at 500 ms
// also prove that a click does not restart the pause, for then the pair would still be up at 1000
// ms.
TEST(MemoryBoard, ClicksDuringThePauseChangeNothingAndPlayNothing) {
    BonusHarness h;
    auto [a, b] = h.mismatchedPair();
    h.click(*a);
    h.click(*b);
    EXPECT_TRUE(faceUp(*a) && faceUp(*b));
    // Any tile outside the pair will do; the loop ends up with the last one.
    MemoryTile* other = nullptr;
    for (auto* t : h.tiles())
        if (t != a && t != b)
            other = t;
    h.audio().clear();
    h.advanceMs(500);
    h.click(*other);
    h.click(*a);
    h.advanceMs(499);
    EXPECT_EQ(other->currentFrame(), h.board().layout().backFrame) << "a third tile turned";
    EXPECT_TRUE(faceUp(*a) && faceUp(*b)) << "the pair turned back before 1000 ms";
    EXPECT_TRUE(h.audio().startedFiles().empty());
    h.advanceMs(1);
    // Both tiles must be face down, since one left showing makes the condition true.
    EXPECT_FALSE(faceUp(*a) || faceUp(*b)) << "the pair did not turn back at 1000 ms";
}

// Each case gets a harness of its own, so the score starts at 0 and the expected score is 1 or 0,
// not a running total.
TEST(MemoryBoard, PauseEndTakesAMatchOffAndTurnsAMismatchBack) {
    struct Case {
        const char* what;
        bool matching;
        bool secondFirst; // turn the pair in the other order
    };
    const Case cases[] = {
        {"matching pair", true, false},
        {"matching pair, other order", true, true},
        {"mismatched pair", false, false},
        {"mismatched pair, other order", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusHarness h;
        auto [a, b] = c.matching ? h.matchingPair() : h.mismatchedPair();
        if (c.secondFirst)
            std::swap(a, b);
        // Counted before the clicks, because a match takes two tiles away.
        const auto before = h.tiles().size();
        h.click(*a);
        h.click(*b);
        EXPECT_EQ(h.audio().startedFiles(),
                  (std::vector<std::string>{"retourner01.mp3", "retourner02.mp3"}));
        h.audio().clear();
        h.advanceMs(1000);
        EXPECT_EQ(h.board().first_tile, nullptr);
        EXPECT_EQ(h.board().second_tile, nullptr);
        if (c.matching) {
            // The matching case counts the tiles left and does not look at `a` and `b`: these are
            // plain pointers that own nothing, and their tiles have left the board.
            EXPECT_EQ(h.tiles().size(), before - 2) << "the pair is still on the board";
            EXPECT_EQ(color_match01::statics.score, 1);
            EXPECT_EQ(h.audio().startedFiles(), std::vector<std::string>{"effacer.mp3"});
        } else {
            EXPECT_EQ(h.tiles().size(), before);
            // Frame 4 is the back of level 1's tiles, whose three faces take frames 1 to 3.
            EXPECT_EQ(a->currentFrame(), 4);
            EXPECT_EQ(b->currentFrame(), 4);
            EXPECT_EQ(color_match01::statics.score, 0);
            EXPECT_EQ(h.audio().startedFiles(), std::vector<std::string>{"erreur.mp3"});
        }
        // A handler left on the timer would still be there when the timer next completes, and
        // would then act on a turn that is not its own.
        EXPECT_FALSE(h.board().pause_timer->hasSubscribers(rt::EventType::TimerComplete))
            << "the pause handler stayed subscribed";
    }
}

TEST(MemoryBoard, TurnedBackTilesCanBeChosenAgain) {
    BonusHarness h;
    auto [a, b] = h.mismatchedPair();
    h.click(*a);
    h.click(*b);
    h.advanceMs(1000);
    h.audio().clear();
    // The second tile of the last turn is picked on purpose: it must now be able to take the first
    // place.
    h.click(*b);
    EXPECT_TRUE(faceUp(*b)) << "a turned-back tile cannot be chosen again";
    EXPECT_EQ(h.board().first_tile.get(), b);
    h.click(*b); // alone again: nothing
    // A full pause goes by to show that the repeat click started none. The end of a pause empties
    // `first_tile`, so finding `b` still there means that no turn was played.
    h.advanceMs(1000);
    EXPECT_EQ(h.board().first_tile.get(), b);
}

TEST(MemoryBoard, RemovedTilesCanNeverBeChosenAgain) {
    BonusHarness g;
    auto [m, n] = g.matchingPair();
    // Shared ownership keeps the tile alive after the board lets go of it, so that its parent can
    // still be read.
    auto mHeld = m->sharedAs<MemoryTile>();
    // The place is noted while the tile is still on the board, 5 units in from its top left
    // corner. The press below needs bare coordinates, because the harness's click would ask the
    // removed tile for its bounds.
    const rt::Point spot = {mHeld->bounds()->x + 5, mHeld->bounds()->y + 5};
    g.click(*m);
    g.click(*n);
    g.advanceMs(1000);
    ASSERT_EQ(mHeld->parent(), nullptr);
    g.audio().clear();
    g.runtime().pointerDown(spot.x, spot.y);
    g.runtime().pointerUp(spot.x, spot.y);
    EXPECT_EQ(g.board().first_tile, nullptr) << "a click where a removed tile stood turned it";
    EXPECT_TRUE(g.audio().startedFiles().empty());
}

TEST(MemoryBoard, TheTwoBoardsOfALevelKeepSeparateScores) {
    BonusHarness h;
    h.tapButton("resetPage01"); // to the twin page, board class color_match011
    ASSERT_EQ(h.screen().currentFrame(), 2);
    // The 2 is set by hand to differ from the twin's expected 1, so a mix-up in either direction
    // shows.
    color_match01::statics.score = 2;
    // Leaving two of the three pairs means that exactly one match is scored.
    h.playPairs(2);
    EXPECT_EQ(color_match011::statics.score, 1);
    EXPECT_EQ(color_match01::statics.score, 2) << "a pair on the twin board counted for level 1";
}

TEST(MemoryBoard, EveryClassOfTheTableOwnsTheStaticsItsPageWatches) {
    // No harness runs here, so the classes must be registered by hand before the registry can
    // create them by name.
    app::registerClasses();
    std::set<const BoardStatics*> seen;
    for (const LevelPageRow& row : levelPageRows) {
        auto clip = rt::ClassRegistry::instance().create(row.boardClass);
        auto* board = dynamic_cast<MemoryBoard*>(clip.get());
        ASSERT_NE(board, nullptr) << row.boardClass;
        // The addresses are compared, not the contents: the page has to watch the very object its
        // board writes to.
        EXPECT_EQ(&board->classStatics(), row.board) << row.boardClass;
        EXPECT_EQ(board->layout().level, row.level) << row.boardClass;
        // `second` is false when the address was already in the set, that is, when two classes use
        // one object.
        EXPECT_TRUE(seen.insert(row.board).second) << row.boardClass << " shares statics";
    }
}

TEST(MemoryBoard, ResetStaticsForgetsScoresChannelsAndSounds) {
    {
        BonusHarness h;
        h.playPairs(2);
        // These checks come first because the ones after the block would prove nothing if the
        // statics had never been filled.
        ASSERT_EQ(color_match01::statics.score, 1);
        ASSERT_NE(color_match01::statics.stopeffacer, nullptr);
    }
    // The harness resets on its way out, as the app does before each run.
    for (const LevelPageRow& row : levelPageRows) {
        EXPECT_EQ(row.board->score, 0) << row.boardClass;
        EXPECT_EQ(row.board->retourner01, nullptr) << row.boardClass;
        EXPECT_EQ(row.board->stopretourner01, nullptr) << row.boardClass;
        EXPECT_EQ(row.board->stopretourner02, nullptr) << row.boardClass;
        EXPECT_EQ(row.board->stopeffacer, nullptr) << row.boardClass;
        EXPECT_EQ(row.board->stoperreur, nullptr) << row.boardClass;
    }
}

} // namespace
} // namespace bonus::test
