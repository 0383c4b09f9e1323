// Storage of the app-wide flags.
#include "shell/RefsX.h"

bool RefsX::shakeIt04 = false;

void RefsX::reset() {
    shakeIt04 = false;
}
