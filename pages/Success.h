// The success sequence every story page and bonus level shares: the success delay started at
// detection, and the delay-end stage of star bursts, success sound and arrow hint.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Timer.h"

#include <memory>

namespace pages {

// The success delay: a one-shot timer, created at set-up and started at detection.
std::shared_ptr<rt::Timer> createSuccessDelay(double delayMs);

// Detection: subscribes the delay-end handler, then starts the delay. Repeating this while the
// delay runs changes nothing (the handler is subscribed once, a running timer is not
// restarted); after the delay has ended it runs the delay once more.
template <class T>
void startSuccessDelay(rt::Timer& delay, T* page, void (T::*onDelayEnd)(rt::Event&)) {
    delay.subscribe(rt::EventType::TimerComplete, page, onDelayEnd);
    delay.start();
}

// Pages 1 to 5 and the bonus levels reward with starWin, every page 6 with finChapitre.
enum class SuccessSound { starWin, finChapitre };

// `starWin` and `starWin2` of `page` play from frame 2.
void playStarBursts(const rt::Clip& page);
// `next_arrow_indication` of `page` plays from its label "arrow_indication".
void playArrowHint(const rt::Clip& page);
void playSuccessSound(SuccessSound sound);

// The delay-end stage of a story page: star bursts, the success sound, the arrow hint (and the
// debug line "fleche blanche"). The page's own actions of that stage follow in its handler.
void rewardPage(const rt::Clip& page, SuccessSound sound);

} // namespace pages
