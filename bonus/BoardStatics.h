// What one memory board class shares among all its boards: the pair count that its level
// page watches, and its own four sounds with their latest channels.
#pragma once

#include "runtime/Sound.h"

#include <memory>

namespace bonus {

struct BoardStatics {
    int score = 0; // pairs removed since the level page last set it to 0
    // How often a level page has set `score` to 0: a pair whose pause began before the latest
    // clear belongs to a page that no longer owns the score.
    int scoreClears = 0;

    // Loaded once, at the class's first board, and kept while the runtime lives.
    std::shared_ptr<rt::Sound> retourner01; // first tile of a turn shows its face
    std::shared_ptr<rt::Sound> retourner02; // second tile of a turn shows its face
    std::shared_ptr<rt::Sound> effacer;     // a matching pair leaves the board
    std::shared_ptr<rt::Sound> erreur;      // a mismatched pair turns face down

    // Latest playback of each sound; nothing reads, stops or waits on them.
    std::shared_ptr<rt::SoundChannel> stopretourner01;
    std::shared_ptr<rt::SoundChannel> stopretourner02;
    std::shared_ptr<rt::SoundChannel> stopeffacer;
    std::shared_ptr<rt::SoundChannel> stoperreur;

    void clearScore(); // what a level page does at set-up and on reset
    void loadSounds(); // requests the four files unless already loaded
    // Back to launch state: score 0, no channels, sounds to be requested again by the next
    // runtime (a sound belongs to the runtime that loaded it).
    void reset();
};

} // namespace bonus
