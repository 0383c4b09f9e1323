// Runs a look at the stage on every displayed frame while it lives: for the tests that watch
// whole stories played through, frame by frame.
#pragma once

#include "runtime/Runtime.h"
#include "runtime/Stage.h"

#include <functional>
#include <utility>

namespace storytasks {

class FrameWatch {
public:
    FrameWatch(rt::Runtime& runtime, std::function<void()> look)
        : runtime_(runtime), look_(std::move(look)) {
        runtime_.stage().subscribeKeyed(rt::EventType::EnterFrame, key(), nullptr,
                                        [this](rt::Event&) { look_(); });
    }
    ~FrameWatch() { runtime_.stage().unsubscribeKeyed(rt::EventType::EnterFrame, key()); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

private:
    rt::ListenerKey key() const {
        rt::ListenerKey k;
        k.owner = this;
        return k;
    }

    rt::Runtime& runtime_;
    std::function<void()> look_;
};

} // namespace storytasks
