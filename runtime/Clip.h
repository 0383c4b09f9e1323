// A clip with a timeline: numbered frames from 1, labels, children on frame spans, frame scripts.
#pragma once

#include "DisplayObject.h"
#include "Symbol.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

// Build order of a clip built from a placement (documented in docs/runtime.md and tested):
//   1. the object is created (its class's C++ constructor must not touch the tree);
//   2. it is placed: instance name, transform, visibility, touch switches; added to its parent;
//   3. the children standing on its first frame are built, bottom first, each by these steps;
//   4. its class's construct() runs (children are reachable by name from here on);
//   5. the scripts of its frame 1 run: the scene's frame action, then the class's frame script.
// Going to a frame: children not on the new frame are removed, those on both are kept (same
// object, same state), new ones are built as above, then the new frame's scripts run. Going to
// the frame already shown builds nothing and runs no script.
class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    const Symbol& symbol() const { return *symbol_; }
    const std::string& symbolName() const;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label at or before the current frame; "" when none.
    std::string currentLabel() const;
    // The label standing exactly on the current frame; "" when none.
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Stepping stops the clip; at either end it stays put.
    void nextFrame();
    void prevFrame();

    // Children by dotted instance path. child() throws std::runtime_error naming the path and
    // this clip's symbol when absent; findClip() returns nullptr.
    Clip& child(std::string_view path) const;
    Clip* findClip(std::string_view path) const;
    template <class T>
    T& childAs(std::string_view path) const {
        auto* t = dynamic_cast<T*>(&child(path));
        if (!t)
            throwWrongClass(path, typeid(T).name());
        return *t;
    }

    const Box* art() const override;
    std::optional<Rect> ownBounds() const override;

protected:
    // The class's constructor: runs after the children of the first frame are built.
    virtual void construct() {}
    // A frame script runs each time that frame is shown. Classes add them in construct().
    void addFrameScript(int frame, std::function<void()> script);
    template <class T>
    void addFrameScript(int frame, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        addFrameScript(frame, [self, method] { (self->*method)(); });
    }

private:
    friend class Runtime;
    friend class TimelineBuilder;
    [[noreturn]] void throwWrongClass(std::string_view path, const char* className) const;
    void setPlaying(bool playing);

    std::shared_ptr<const Symbol> symbol_;
    int currentFrame_ = 1;
    bool playing_ = false;
    std::map<int, std::function<void()>> scripts_;
    struct TimelineState;
    std::unique_ptr<TimelineState> timeline_; // which placement built which child
};

} // namespace rt
