// The success delay and the delay-end stage shared by the story pages and the bonus levels.
#include "pages/Success.h"

#include "audio/soundZorviV05.h"
#include "runtime/Runtime.h"

namespace pages {

std::shared_ptr<rt::Timer> createSuccessDelay(double delayMs) {
    return rt::Timer::create(delayMs, 1);
}

void playStarBursts(const rt::Clip& page) {
    page.child("starWin").gotoAndPlay(2);
    page.child("starWin2").gotoAndPlay(2);
}

void playArrowHint(const rt::Clip& page) {
    page.child("next_arrow_indication").gotoAndPlay("arrow_indication");
}

void playSuccessSound(SuccessSound sound) {
    if (sound == SuccessSound::finChapitre)
        soundZorviV05::playfinChapitre();
    else
        soundZorviV05::playstarWin();
}

void rewardPage(const rt::Clip& page, SuccessSound sound) {
    playStarBursts(page);
    playSuccessSound(sound);
    playArrowHint(page);
    rt::Runtime::current().debug("fleche blanche");
}

} // namespace pages
