// Base of everything the runtime shares between owners: pages, clips, timers, channels.
#pragma once

#include <memory>

namespace rt {

// Objects are shared: a page that left the stage lives on while a subscription, timer or
// channel refers to it. Subscriptions keep their owner alive through shared_from_this().
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

} // namespace rt
