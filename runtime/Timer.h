// One-shot timers on the runtime's clock.
#pragma once

#include "Events.h"

#include <memory>

namespace rt {

// Ends `delayMs` after start() with a TimerComplete event. Starting a running timer changes
// nothing (its count goes on); starting one that has ended runs it once more for its full delay.
class Timer : public EventSource {
public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 1);

    void start();
    void stop(); // cancels a running count; no event
    void reset();
    bool running() const { return running_; }
    double delay() const { return delayMs_; }
    int currentCount() const { return currentCount_; }

private:
    friend class Runtime;
    Timer(double delayMs, int repeatCount);
    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    std::uint64_t generation_ = 0; // invalidates a scheduled end after stop()
};

} // namespace rt
