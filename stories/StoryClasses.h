// Binds the story page classes to their scene symbols.
#pragma once

namespace stories {

// Registers every story page class with the children its set-up needs (idempotent).
void registerClasses();

} // namespace stories
