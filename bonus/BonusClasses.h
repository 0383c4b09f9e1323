// The bonus area's classes and statics, as the app registers and resets them.
#pragma once

namespace bonus {

// Binds the bonus screen, the twelve level pages, the twelve board classes and the tile class.
void registerClasses();
// Every board class back to launch state: score 0, no channels, its sounds to be requested
// again at its first board.
void resetStatics();

} // namespace bonus
