// The shuffle of a memory board: which face each grid cell gets, drawn from a fresh deck.
// Kept apart from the board so that any random source (seeded, all zero, edge values) can drive it.
#pragma once

#include <functional>
#include <vector>

namespace bonus {

// floor(u * n), held inside [0, n - 1] so that a source giving 1, a negative or a NaN still
// names an entry of the deck. n must be at least 1.
int drawIndex(double u, int n);

// A fresh ascending deck: 1, 1, 2, 2, ..., pairs, pairs.
std::vector<int> freshDeck(int pairs);

// Takes the entry drawIndex(u, deck size) out of the deck (the entries behind it move up) and
// returns it. The deck must not be empty.
int takeEntry(std::vector<int>& deck, double u);

// The faces of the cells in dealing order (column by column, rows within a column): each cell
// takes the deck's entry drawIndex(random(), entries left), which leaves the deck.
std::vector<int> dealFaces(int pairs, const std::function<double()>& random);

} // namespace bonus
