// The memory board: deal at build, turns on clicks, the match pause and its two outcomes.
#include "bonus/MemoryBoard.h"

#include "bonus/Deal.h"
#include "runtime/EchoText.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"

#include <string>

namespace bonus {

// Both are held by reference and must outlive the board. The statics are the object the level page
// watches through its row, which is how a removed pair reaches the page.
MemoryBoard::MemoryBoard(const BoardLayout& layout, BoardStatics& statics)
    : layout_(layout), statics_(statics) {}

void MemoryBoard::construct() {
    // Clicks and outcomes play these sounds without checking for them, so they are requested
    // before a tile exists.
    statics_.loadSounds();
    deal();
}

void MemoryBoard::deal() {
    auto& runtime = rt::Runtime::current();
    // Three pairs give 1, 1, 2, 2, 3, 3. The grid must not have more cells than that, since each
    // takes one entry and takeEntry needs a deck that is not empty.
    colordeck = freshDeck(layout_.pairs);
    // The loop order is part of the deal: the same random numbers give another board if rows and
    // columns are swapped.
    for (int c = 1; c <= layout_.columns; ++c) {
        for (int r = 1; r <= layout_.rows; ++r) {
            // With the deck 1, 1, 2, 2 and a random 0.5, the index is 2 and the face 2; the next
            // 0.5 picks index 1 of 1, 1, 2, so face 1.
            const int face = takeEntry(colordeck, runtime.random());
            auto tile = createTile();
            tile->col = face;
            showBack(*tile);
            tile->setPosition(layout_.tileX(c), layout_.tileY(r));
            tile->subscribe(rt::EventType::Click, this, &MemoryBoard::tile_clicked);
            addChild(tile);
        }
    }
    setPosition(layout_.boardX(), layout_.boardY());
}

std::shared_ptr<MemoryTile> MemoryBoard::createTile() const {
    auto& runtime = rt::Runtime::current();
    const std::string name = layout_.tileSymbol;
    // A missing symbol is reported at the board's place in the scene, a symbol with the wrong
    // class at the tile's own.
    const rt::Symbol* tileSymbol = runtime.scene().symbol(name);
    if (!tileSymbol) {
        const rt::SourcePlace& place = symbol().place;
        throw rt::SceneError(place.file, place.line,
                             "board symbol " + rt::inQuotes(symbolName()) +
                                 " needs the tile symbol " + rt::inQuotes(name) +
                                 ", which the scene does not define");
    }
    auto tile = std::dynamic_pointer_cast<MemoryTile>(runtime.createClip(name));
    if (!tile)
        throw rt::SceneError(tileSymbol->place.file, tileSymbol->place.line,
                             "tile symbol " + rt::inQuotes(name) + " must have \"class\": \"" +
                                 memoryTileClass + "\"");
    return tile;
}

// With no tile up, a click sets the first; with one up, a different tile becomes the second.
// Further clicks do nothing until clearTurn, nor does a second click on the first tile.
void MemoryBoard::tile_clicked(rt::PointerEvent& e) {
    auto* clicked = dynamic_cast<MemoryTile*>(e.currentTarget);
    if (!clicked)
        return;
    auto tile = clicked->sharedAs<MemoryTile>();
    if (!first_tile) {
        first_tile = tile;
        showFace(*tile);
        statics_.stopretourner01 = statics_.retourner01->play();
    } else if (!second_tile && tile != first_tile) {
        second_tile = tile;
        showFace(*tile);
        statics_.stopretourner02 = statics_.retourner02->play();
        // The outcome is fixed now; the pause only delays it.
        pause_timer = rt::Timer::create(matchPauseMs, 1);
        // If the count is 4 here and a reset makes it 5 during the pause, remove_tiles sees the
        // difference and leaves the score alone.
        scoreClearsAtPause_ = statics_.scoreClears;
        if (first_tile->col == second_tile->col)
            pause_timer->subscribe(rt::EventType::TimerComplete, this, &MemoryBoard::remove_tiles);
        else
            pause_timer->subscribe(rt::EventType::TimerComplete, this, &MemoryBoard::reset_tiles);
        pause_timer->start();
    }
}

void MemoryBoard::remove_tiles(rt::Event&) {
    // The tiles are removed while the turn still holds them; clearTurn empties both pointers and
    // lets new clicks in.
    removeChild(*first_tile);
    removeChild(*second_tile);
    clearTurn();
    // Once a page of the class has cleared the score since, it belongs to a newer page (or to
    // none), which must not be rewarded for this pair. A board merely left still counts.
    if (statics_.scoreClears == scoreClearsAtPause_)
        ++statics_.score;
    statics_.stopeffacer = statics_.effacer->play();
    pause_timer->unsubscribe(rt::EventType::TimerComplete, this, &MemoryBoard::remove_tiles);
}

void MemoryBoard::reset_tiles(rt::Event&) {
    showBack(*first_tile);
    showBack(*second_tile);
    clearTurn();
    statics_.stoperreur = statics_.erreur->play();
    pause_timer->unsubscribe(rt::EventType::TimerComplete, this, &MemoryBoard::reset_tiles);
}

void MemoryBoard::showFace(MemoryTile& tile) {
    // The face number is used directly as the frame number, so col must be set first.
    tile.gotoAndStop(tile.col);
}

void MemoryBoard::showBack(MemoryTile& tile) {
    tile.gotoAndStop(layout_.backFrame);
}

// Both must go together, as tile_clicked reads the state of the turn from these two pointers.
void MemoryBoard::clearTurn() {
    first_tile.reset();
    second_tile.reset();
}

} // namespace bonus
