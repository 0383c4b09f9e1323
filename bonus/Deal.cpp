// The shuffle of a memory board.
#include "bonus/Deal.h"

#include <cmath>

namespace bonus {

// Shuffles by drawing without replacement: a sorted deck is emptied one entry per cell, each draw
// scaled to the entries still left. A cell uses exactly one random number, so the same random
// sequence gives the same deal.
int drawIndex(double u, int n) {
    const double scaled = std::floor(u * n);
    if (!(scaled >= 0)) // also catches NaN
        return 0;
    // With n = 6, a u of 1 scales to 6 and is held at 5. Comparing as doubles first keeps a huge u
    // away from the int conversion, where it would not fit.
    if (scaled >= n - 1)
        return n - 1;
    return static_cast<int>(scaled);
}

std::vector<int> freshDeck(int pairs) {
    std::vector<int> deck;
    deck.reserve(static_cast<std::size_t>(pairs) * 2);
    for (int face = 1; face <= pairs; ++face) {
        deck.push_back(face);
        deck.push_back(face);
    }
    return deck;
}

int takeEntry(std::vector<int>& deck, double u) {
    const int i = drawIndex(u, static_cast<int>(deck.size()));
    const int entry = deck[static_cast<std::size_t>(i)];
    deck.erase(deck.begin() + i);
    return entry;
}

std::vector<int> dealFaces(int pairs, const std::function<double()>& random) {
    std::vector<int> colordeck = freshDeck(pairs);
    std::vector<int> faces;
    faces.reserve(colordeck.size());
    while (!colordeck.empty())
        faces.push_back(takeEntry(colordeck, random()));
    return faces;
}

} // namespace bonus
