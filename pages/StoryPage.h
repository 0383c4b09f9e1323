// The base of every story page: the shared first steps of the set-up, the narration step and
// the small helpers that pages use to show, hide and tick.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace pages {

class StoryPage : public rt::Clip {
public:
    // The device's language code, read once at set-up.
    std::string langueCourante;

    // "01" for textePage01FR .. textePage01ZH and bullePage01.
    const std::string& pageNumber() const { return pageNumber_; }

protected:
    explicit StoryPage(std::string pageNumber) : pageNumber_(std::move(pageNumber)) {}

    // The set-up's first steps, in order: stop on frame 1, per-finger touch points, language
    // selection over the eight narration clips. A page then creates its timers, bounds and
    // flags, hides what shows only later, subscribes its task and checks, hotspots last.
    enum class TouchPoints { beforeLanguage, afterLanguage };
    void beginSetUp(TouchPoints touchPoints = TouchPoints::beforeLanguage);

    // Narration step: all eight narration clips go to `frame` and stop, the hidden ones too.
    void stepNarration(int frame);
    // The page's narration bubble, bullePage<P>.
    rt::Clip& bubble() const;

    void show(std::initializer_list<std::string_view> paths) const;
    void hide(std::initializer_list<std::string_view> paths) const;

    // Per-frame checks of the page run in the order they were subscribed.
    template <class T>
    void subscribeTick(void (T::*check)(rt::Event&)) {
        subscribe(rt::EventType::EnterFrame, static_cast<T*>(this), check);
    }
    template <class T>
    void unsubscribeTick(void (T::*check)(rt::Event&)) {
        unsubscribe(rt::EventType::EnterFrame, static_cast<T*>(this), check);
    }

private:
    std::string pageNumber_;
};

} // namespace pages
