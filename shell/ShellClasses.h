// Binds the shell's clip classes (root, menu, menu animations, options, quit dialog, snowflake)
// to their scene symbols.
#pragma once

namespace shell {

// Adds the shell's classes to rt::ClassRegistry with the children each one addresses.
void registerClasses();
// Puts the shell's statics back to their launch state.
void resetStatics();

} // namespace shell
