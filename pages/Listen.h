// Subscriptions that the framework's mechanisms make on a page's behalf: keyed by the mechanism
// and its member (so a second subscription adds nothing) and keeping the page alive.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace pages {

template <class M, class E>
void listen(rt::EventSource& source, rt::EventType type, rt::Clip& page, M* mechanism,
            void (M::*member)(E&)) {
    if (!rt::handlerAccepts(type, typeid(E)))
        throw std::logic_error(std::string("handler takes the wrong event record for ") +
                               rt::eventTypeName(type));
    source.subscribeKeyed(
        type, rt::ListenerKey::of(mechanism, member), page.shared_from_this(),
        [mechanism, member](rt::Event& e) { (mechanism->*member)(static_cast<E&>(e)); });
}

template <class M, class E>
void unlisten(rt::EventSource& source, rt::EventType type, M* mechanism, void (M::*member)(E&)) {
    source.unsubscribeKeyed(type, rt::ListenerKey::of(mechanism, member));
}

template <class M, class E>
bool listening(const rt::EventSource& source, rt::EventType type, const M* mechanism,
               void (M::*member)(E&)) {
    return source.isSubscribedKeyed(type, rt::ListenerKey::of(mechanism, member));
}

} // namespace pages
