// Subscription lists of event sources: ordered, keyed, safe against changes during a dispatch.
#include "Events.h"

#include "DisplayObject.h"
#include "RuntimeState.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_set>

namespace rt {

struct EventSource::Listener {
    EventType type{};
    ListenerKey key;
    std::shared_ptr<Object> keepAlive;
    Handler handler;
    bool removed = false;
};

namespace {

// The first of every live event source (linked through the sources), so that shutdown can
// break the cycles that subscriptions make. Plain pointers: constant-initialised, never
// destroyed, so sources held by statics may end after every other static is gone.
EventSource* firstLiveSource = nullptr;
// The source that clearAllSubscriptions() visits next; a source that ends moves it on.
EventSource* nextToClear = nullptr;

// Sources that hold entries in the runtime's global tick list.
std::unordered_set<const EventSource*>& tickingSources() {
    static auto* sources = new std::unordered_set<const EventSource*>;
    return *sources;
}

// Takes the removed entries out of a list. The caller drops them after the list is whole
// again: an owner's destructor may reach back into the list.
template <class L>
std::vector<std::shared_ptr<L>> takeRemoved(std::vector<std::shared_ptr<L>>& list) {
    std::vector<std::shared_ptr<L>> dead;
    for (auto& l : list)
        if (l->removed)
            dead.push_back(std::move(l));
    std::erase_if(list, [](const auto& l) { return !l; });
    return dead;
}

Runtime::Impl* runtimeState() {
    return Runtime::exists() ? Runtime::current().state() : nullptr;
}

} // namespace

const char* eventTypeName(EventType type) {
    switch (type) {
    case EventType::EnterFrame:
        return "EnterFrame";
    case EventType::TouchBegin:
        return "TouchBegin";
    case EventType::TouchMove:
        return "TouchMove";
    case EventType::TouchEnd:
        return "TouchEnd";
    case EventType::TouchTap:
        return "TouchTap";
    case EventType::MouseDown:
        return "MouseDown";
    case EventType::MouseMove:
        return "MouseMove";
    case EventType::MouseUp:
        return "MouseUp";
    case EventType::Click:
        return "Click";
    case EventType::TimerComplete:
        return "TimerComplete";
    case EventType::SoundComplete:
        return "SoundComplete";
    case EventType::Complete:
        return "Complete";
    case EventType::KeyDown:
        return "KeyDown";
    case EventType::Deactivate:
        return "Deactivate";
    case EventType::Accelerometer:
        return "Accelerometer";
    }
    return "?";
}

bool handlerAccepts(EventType type, const std::type_info& eventClass) {
    if (eventClass == typeid(Event))
        return true;
    switch (type) {
    case EventType::TouchBegin:
    case EventType::TouchMove:
    case EventType::TouchEnd:
    case EventType::TouchTap:
        return eventClass == typeid(TouchEvent);
    case EventType::MouseDown:
    case EventType::MouseMove:
    case EventType::MouseUp:
    case EventType::Click:
        return eventClass == typeid(PointerEvent);
    case EventType::KeyDown:
        return eventClass == typeid(KeyEvent);
    case EventType::Accelerometer:
        return eventClass == typeid(AccelerometerEvent);
    default:
        return false;
    }
}

void EventSource::checkHandler(EventType type, const std::type_info& eventClass) {
    if (!handlerAccepts(type, eventClass))
        throw std::logic_error(std::string("a handler of ") + eventTypeName(type) +
                               " cannot take the event class " + eventClass.name());
}

EventSource::EventSource() : nextLive_(firstLiveSource) {
    if (firstLiveSource)
        firstLiveSource->previousLive_ = this;
    firstLiveSource = this;
}

EventSource::~EventSource() {
    if (nextToClear == this)
        nextToClear = nextLive_;
    (previousLive_ ? previousLive_->nextLive_ : firstLiveSource) = nextLive_;
    if (nextLive_)
        nextLive_->previousLive_ = previousLive_;
    // The tick list holds its sources alive, so only a source not owned by a shared pointer
    // can end while ticking; its entries must not outlive it.
    if (tickingSources().erase(this) != 0) {
        if (auto* state = runtimeState()) {
            for (auto& t : state->ticks)
                if (t->source == this) {
                    t->removed = true;
                    t->source = nullptr;
                    state->tickTombstones = true;
                }
        }
    }
}

void EventSource::subscribeKeyed(EventType type, ListenerKey key, std::shared_ptr<Object> keepAlive,
                                 Handler handler) {
    if (type == EventType::EnterFrame) {
        auto* state = runtimeState();
        if (!state)
            throw std::logic_error("a per-frame tick was subscribed with no runtime running");
        for (auto& t : state->ticks)
            if (!t->removed && t->source == this && t->key == key)
                return;
        auto t = std::make_shared<TickListener>();
        t->source = this;
        t->sourceAlive = weak_from_this().lock();
        t->sourceObject = dynamic_cast<DisplayObject*>(this);
        t->key = key;
        t->keepAlive = std::move(keepAlive);
        t->handler = std::move(handler);
        state->ticks.push_back(std::move(t));
        tickingSources().insert(this);
        return;
    }
    if (isSubscribedKeyed(type, key))
        return;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = key;
    l->keepAlive = std::move(keepAlive);
    l->handler = std::move(handler);
    listeners_.push_back(std::move(l));
}

void EventSource::unsubscribeKeyed(EventType type, ListenerKey key) {
    // The list may hold the last reference to this source: end it only once done here.
    auto self = weak_from_this().lock();
    if (type == EventType::EnterFrame) {
        auto* state = runtimeState();
        if (!state)
            return;
        std::vector<std::shared_ptr<Object>> released; // dropped after the loop
        for (auto& t : state->ticks)
            if (!t->removed && t->source == this && t->key == key) {
                t->removed = true;
                state->tickTombstones = true;
                if (state->tickDepth == 0) {
                    // Release the owner now rather than at the next tick.
                    released.push_back(std::move(t->keepAlive));
                    released.push_back(std::move(t->sourceAlive));
                }
            }
        return;
    }
    for (auto& l : listeners_)
        if (!l->removed && l->type == type && l->key == key) {
            l->removed = true;
            hasTombstones_ = true;
        }
    if (dispatchDepth_ == 0 && hasTombstones_) {
        auto dead = takeRemoved(listeners_); // dropped once the list is whole again
        hasTombstones_ = false;
    }
}

bool EventSource::isSubscribedKeyed(EventType type, ListenerKey key) const {
    if (type == EventType::EnterFrame) {
        auto* state = runtimeState();
        if (!state)
            return false;
        for (auto& t : state->ticks)
            if (!t->removed && t->source == this && t->key == key)
                return true;
        return false;
    }
    for (auto& l : listeners_)
        if (!l->removed && l->type == type && l->key == key)
            return true;
    return false;
}

bool EventSource::hasSubscribers(EventType type) const {
    if (type == EventType::EnterFrame) {
        auto* state = runtimeState();
        if (!state)
            return false;
        for (auto& t : state->ticks)
            if (!t->removed && t->source == this)
                return true;
        return false;
    }
    for (auto& l : listeners_)
        if (!l->removed && l->type == type)
            return true;
    return false;
}

void EventSource::dispatch(Event& event) {
    if (listeners_.empty())
        return;
    // Keep this source alive whatever the handlers do; handlers added now wait for the next
    // dispatch because only the first `count` listeners are visited.
    auto self = weak_from_this().lock();
    std::optional<CallGuard> guard; // what handlers remove is freed after the dispatch
    if (auto* state = runtimeState())
        guard.emplace(*state);
    const std::size_t count = listeners_.size();
    ++dispatchDepth_;
    try {
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            if (listeners_[i]->removed || listeners_[i]->type != event.type)
                continue;
            std::shared_ptr<Listener> l = listeners_[i]; // holds the owner through the call
            l->handler(event);
        }
    } catch (...) {
        --dispatchDepth_;
        throw;
    }
    if (--dispatchDepth_ == 0 && hasTombstones_) {
        auto dead = takeRemoved(listeners_); // dropped once the list is whole again
        hasTombstones_ = false;
    }
}

void EventSource::clearSubscriptions() {
    if (tickingSources().count(this) != 0) {
        if (auto* state = runtimeState())
            for (auto& t : state->ticks)
                if (t->source == this && !t->removed) {
                    t->removed = true;
                    state->tickTombstones = true;
                }
    }
    if (dispatchDepth_ > 0) {
        for (auto& l : listeners_)
            l->removed = true;
        hasTombstones_ = !listeners_.empty();
        return;
    }
    // Owners may die as their listeners go: move the list out first.
    auto old = std::move(listeners_);
    listeners_.clear();
    hasTombstones_ = false;
    old.clear();
}

void clearAllSubscriptions() noexcept {
    tickingSources().clear(); // the tick list is gone already
    // Sources that end as others' subscriptions go unlink themselves and move nextToClear on;
    // sources made meanwhile join at the front, unvisited, like those made after the call.
    for (EventSource* s = firstLiveSource; s; s = nextToClear) {
        nextToClear = s->nextLive_;
        auto hold = s->weak_from_this().lock();
        s->clearSubscriptions();
    }
    nextToClear = nullptr;
}

void dispatchTick(Runtime& runtime) {
    auto& state = *runtime.state();
    const std::size_t count = state.ticks.size();
    ++state.tickDepth;
    Event event;
    event.type = EventType::EnterFrame;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            if (state.ticks[i]->removed)
                continue;
            std::shared_ptr<TickListener> t = state.ticks[i];
            event.target = event.currentTarget = t->sourceObject;
            t->handler(event);
        }
    } catch (...) {
        --state.tickDepth;
        throw;
    }
    if (--state.tickDepth == 0 && state.tickTombstones) {
        // Move the dead entries out before they drop their owners: an owner's destructor may
        // touch the list.
        auto dead = takeRemoved(state.ticks);
        state.tickTombstones = false;
        for (auto& t : dead)
            if (t->source)
                tickingSources().erase(t->source);
        // A source may have other live entries still; re-add those.
        for (auto& t : state.ticks)
            if (t->source)
                tickingSources().insert(t->source);
    }
}

} // namespace rt
