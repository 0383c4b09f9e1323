// The tap counter: every finger down on one live target runs the page's per-tap actions and then
// adds 1 to the page's own counter; the page's success check asks whether the target is reached.
#pragma once

#include "pages/Listen.h"

#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"
#include "runtime/Events.h"

#include <functional>
#include <utility>

namespace pages {

class TapCounter {
public:
    using PerTap = std::function<void(rt::TouchEvent&)>;

    // `counter` is the page's field (`i`), set to 0 by the page itself; it has no upper bound.
    TapCounter(rt::Clip& page, rt::DisplayObject& target, int& counter, int targetValue)
        : page_(&page), target_(&target), counter_(&counter), targetValue_(targetValue) {}
    TapCounter(const TapCounter&) = delete;
    TapCounter& operator=(const TapCounter&) = delete;

    // Subscribes the target's finger down. Every finger counts by itself, however many land
    // between two frames; the counter never hides or unhooks the target, the page may.
    void subscribe(PerTap perTap = {}) {
        perTap_ = std::move(perTap);
        listen(*target_, rt::EventType::TouchBegin, *page_, this, &TapCounter::onFingerDown);
    }
    // The page's own finger-down handler as the per-tap actions.
    template <class T>
    void subscribe(T* page, void (T::*perTap)(rt::TouchEvent&)) {
        subscribe([page, perTap](rt::TouchEvent& e) { (page->*perTap)(e); });
    }
    void unsubscribe() {
        unlisten(*target_, rt::EventType::TouchBegin, this, &TapCounter::onFingerDown);
    }
    bool subscribed() const {
        return listening(*target_, rt::EventType::TouchBegin, this, &TapCounter::onFingerDown);
    }

    // The done test of the page's success check: the counter at or above the target value.
    bool reached() const { return *counter_ >= targetValue_; }
    int count() const { return *counter_; }
    int targetValue() const { return targetValue_; }
    rt::DisplayObject& target() const { return *target_; }

private:
    void onFingerDown(rt::TouchEvent& e) {
        if (perTap_)
            perTap_(e);
        ++*counter_;
    }

    rt::Clip* page_;
    rt::DisplayObject* target_;
    int* counter_;
    int targetValue_;
    PerTap perTap_;
};

} // namespace pages
