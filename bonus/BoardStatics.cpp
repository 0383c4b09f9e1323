// The four sounds of a board class, from the memory game's own folder.
#include "bonus/BoardStatics.h"

namespace bonus {

void BoardStatics::clearScore() {
    score = 0;
    ++scoreClears;
}

void BoardStatics::loadSounds() {
    if (retourner01)
        return;
    retourner01 = rt::Sound::load("BONUS05/retourner01.mp3");
    retourner02 = rt::Sound::load("BONUS05/retourner02.mp3");
    effacer = rt::Sound::load("BONUS05/effacer.mp3");
    erreur = rt::Sound::load("BONUS05/erreur.mp3");
}

void BoardStatics::reset() {
    *this = BoardStatics{};
}

} // namespace bonus
