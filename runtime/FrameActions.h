// Checks of a symbol's frame actions as a whole. Entering a frame runs its action at once, and a
// goto there enters the next frame from inside it: a loop of gotos never ends, and a long chain
// of them nests as deep as it is long. Internal to runtime/ (the scene loader's).
#pragma once

#include "Symbol.h"

#include <optional>
#include <string>

namespace rt {

struct ActionChainFault {
    int frame = 0;    // the frame whose action the message is about
    std::string what; // the message, without file and line
};

// A loop of frame actions, or a chain of more than config::maxActionChain of them, in `s`.
std::optional<ActionChainFault> findActionChainFault(const Symbol& s);

} // namespace rt
