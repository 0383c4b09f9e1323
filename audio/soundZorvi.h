// The quit dialog's own small sound catalogue: the tab click that its no button plays.
// Built like soundZorviV05; reset by soundZorviV05::reset().
#pragma once

#include "runtime/Sound.h"

#include <memory>

class soundZorvi {
public:
    soundZorvi() = delete;

    // Plays "AS/soundAS/MAIN/onglets.mp3"; the file is requested at the first start.
    static void playonglets();
    static inline std::shared_ptr<rt::SoundChannel> stoponglets;

    static void reset();
};
