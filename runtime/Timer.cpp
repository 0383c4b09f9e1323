// One-shot timers: scheduled on the runtime clock, ended by the schedule.
#include "RuntimeState.h"

#include <cmath>

namespace rt {

namespace {

// Converts to whole microseconds, rounded to the nearest: 1.5 ms gives 1500. Zero or a negative
// delay gives 0, so the timer is due at the current clock time.
std::int64_t delayUs(double delayMs) {
    return delayMs <= 0 ? 0 : static_cast<std::int64_t>(std::llround(delayMs * 1000.0));
}

} // namespace

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {}

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
    // The constructor is private, so every timer starts out owned by a shared_ptr, which
    // shared_from_this() in start() relies on.
    return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

void Timer::start() {
    if (running_)
        return;
    // With repeatCount 3, a restart without this reset would count to 4 and complete after one
    // delay instead of three. A timer stopped at 2 keeps its count and needs one more.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_)
        currentCount_ = 0; // an ended timer runs once more for its full delay
    running_ = true;
    ++generation_;
    Runtime& runtime = Runtime::current();
    runtime.state()->schedule(runtime.nowUs() + delayUs(delayMs_), DueEvent::Kind::TimerEnd,
                              shared_from_this(), generation_);
}

void Timer::stop() {
    running_ = false;
    // The scheduled entry is not withdrawn; fireDue() ignores it because its generation no longer
    // matches, even if start() has set running_ again meanwhile.
    ++generation_;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Runtime::Impl::fireDue(Runtime& runtime, DueEvent& due) {
    if (due.kind == DueEvent::Kind::SoundEnd) {
        auto& channel = static_cast<SoundChannel&>(*due.object);
        if (channel.playing())
            endChannel(runtime, channel);
        return;
    }
    auto& timer = static_cast<Timer&>(*due.object);
    if (!timer.running_ || timer.generation_ != due.generation)
        return;
    ++timer.currentCount_;
    if (timer.repeatCount_ > 0 && timer.currentCount_ >= timer.repeatCount_) {
        // Cleared before the dispatch so that a TimerComplete handler can call start(), which
        // returns at once on a running timer.
        timer.running_ = false;
        Event e;
        e.type = EventType::TimerComplete;
        timer.dispatch(e);
        return;
    }
    // Counts before the last one (repeatCount > 1, or 0 for ever) only reschedule.
    runtime.state()->schedule(runtime.nowUs() + delayUs(timer.delayMs_), DueEvent::Kind::TimerEnd,
                              due.object, timer.generation_);
}

} // namespace rt
