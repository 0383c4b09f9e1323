// Event kinds, event records and the ordered subscription lists every event source keeps.
#pragma once

#include "Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

class DisplayObject;

enum class EventType {
    EnterFrame,    // per displayed frame; reaches every subscriber, on the stage or not
    TouchBegin,    // a finger goes down (TouchEvent)
    TouchMove,     // a finger moves (TouchEvent)
    TouchEnd,      // a finger lifts (TouchEvent)
    TouchTap,      // a finger went down and up on the same object (TouchEvent)
    MouseDown,     // the pointer is pressed (PointerEvent)
    MouseMove,     // the pointer moves (PointerEvent)
    MouseUp,       // the pointer is released (PointerEvent)
    Click,         // a completed pointer press (PointerEvent)
    TimerComplete, // a one-shot timer ended (Event)
    SoundComplete, // a playback reached its end (Event); a stopped playback never sends it
    Complete,      // a Loader finished loading (Event)
    KeyDown,       // a key press on the application (KeyEvent)
    Deactivate,    // the application was sent to the background (Event)
    Accelerometer, // a reading of an Accelerometer (AccelerometerEvent)
};

const char* eventTypeName(EventType type);

struct Event {
    EventType type{};
    // For touch and pointer events: the hit object and the object whose handler runs now.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    virtual ~Event() = default;
};

struct TouchEvent : Event {
    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double stageX = 0;
    double stageY = 0;
};

struct PointerEvent : Event {
    double stageX = 0;
    double stageY = 0;
};

enum class Key { Other, Back };

struct KeyEvent : Event {
    Key key = Key::Other;
    int keyCode = 0;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

struct AccelerometerEvent : Event {
    double accelerationX = 0; // in g
    double accelerationY = 0;
    double accelerationZ = 0;
};

// Identifies a handler by its owner and member, so that subscribing it twice adds nothing.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<std::byte, 32> method{};

    bool operator==(const ListenerKey&) const = default;

    template <class T, class M>
    static ListenerKey of(const T* owner, M member) {
        static_assert(sizeof(M) <= 32, "member pointer too large for a listener key");
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &member, sizeof(M));
        return key;
    }
};

// The event record type that a handler of `type` receives (checked at subscription).
bool handlerAccepts(EventType type, const std::type_info& eventClass);

// An object that others subscribe to. Rules of dispatch:
// - handlers of one source and type run in subscription order;
// - subscribing an already subscribed key adds nothing; unsubscribing an absent one does nothing;
// - during a dispatch, a handler unsubscribed before its turn is skipped, and one subscribed
//   during it first runs at the next dispatch.
class EventSource : public Object {
public:
    EventSource();
    ~EventSource() override;

    using Handler = std::function<void(Event&)>;

    // Member handlers: `owner` is kept alive while subscribed.
    template <class T, class E>
    void subscribe(EventType type, T* owner, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        checkHandler(type, typeid(E));
        subscribeKeyed(type, ListenerKey::of(owner, method), keepAliveOf(owner),
                       [owner, method](Event& e) { (owner->*method)(static_cast<E&>(e)); });
    }
    template <class T, class E>
    void unsubscribe(EventType type, T* owner, void (T::*method)(E&)) {
        unsubscribeKeyed(type, ListenerKey::of(owner, method));
    }
    template <class T, class E>
    bool isSubscribed(EventType type, T* owner, void (T::*method)(E&)) const {
        return isSubscribedKeyed(type, ListenerKey::of(owner, method));
    }

    // Handlers with an explicit key (the framework's configured handlers, tests).
    void subscribeKeyed(EventType type, ListenerKey key, std::shared_ptr<Object> keepAlive,
                        Handler handler);
    void unsubscribeKeyed(EventType type, ListenerKey key);
    bool isSubscribedKeyed(EventType type, ListenerKey key) const;
    bool hasSubscribers(EventType type) const;

    // Runs the handlers of `event.type` on this source (the caller sets target fields).
    void dispatch(Event& event);

    // Drops every subscription (used at shutdown to break owner cycles).
    void clearSubscriptions();

private:
    template <class T>
    static std::shared_ptr<Object> keepAliveOf(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            return owner->weak_from_this().lock();
        else
            return nullptr;
    }
    static void checkHandler(EventType type, const std::type_info& eventClass);

    friend void clearAllSubscriptions() noexcept;

    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
    // Every live source is on one list, linked through the sources themselves: shutdown walks
    // it without allocating.
    EventSource* previousLive_ = nullptr;
    EventSource* nextLive_ = nullptr;
    int dispatchDepth_ = 0;
    bool hasTombstones_ = false;
};

} // namespace rt
