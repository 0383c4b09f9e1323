// The fuzz target's clip classes. None of them may throw on a scene the loader accepted: a
// handler only goes to frames and labels the clip has and builds only symbols the scene holds,
// so that an exception out of a run is the runtime's fault, not theirs.
#include "FuzzClasses.h"
#include "TreeSize.h"

#include "runtime/Accelerometer.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Loader.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/Timer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

namespace {

std::int64_t clipsMade = 0;
int loadsStarted = 0;
int parentMoves = 0;
constexpr int maxParentMoves = 16;

rt::Clip* parentClip(const rt::DisplayObject& o) {
    return dynamic_cast<rt::Clip*>(o.parent());
}

class FuzzButton : public rt::Clip {
protected:
    void construct() override {
        subscribe(rt::EventType::TouchBegin, this, &FuzzButton::pressed);
        subscribe(rt::EventType::TouchTap, this, &FuzzButton::tapped);
        subscribe(rt::EventType::TouchEnd, this, &FuzzButton::lifted);
        subscribe(rt::EventType::Click, this, &FuzzButton::clicked);
        subscribe(rt::EventType::MouseUp, this, &FuzzButton::released);
        addFrameScript(totalFrames(), [this] { stop(); });
    }

private:
    // To the next label after the current one, else to a frame by chance.
    void pressed(rt::TouchEvent&) {
        const auto& labels = symbol().labels;
        auto next = labels.upper_bound(currentLabel());
        if (next != labels.end() && rt::Runtime::current().random() < 0.5) {
            gotoAndStop(next->first);
            return;
        }
        int frame = 1 + static_cast<int>(rt::Runtime::current().random() * totalFrames());
        gotoAndStop(std::min(frame, totalFrames()));
    }
    // Subscribes and unsubscribes a handler in the middle of a dispatch.
    void tapped(rt::TouchEvent&) {
        if (isSubscribed(rt::EventType::TouchMove, this, &FuzzButton::moved))
            unsubscribe(rt::EventType::TouchMove, this, &FuzzButton::moved);
        else
            subscribe(rt::EventType::TouchMove, this, &FuzzButton::moved);
        if (symbol().labels.empty() || !currentFrameLabel().empty())
            play();
        else
            gotoAndPlay(symbol().labels.begin()->first);
    }
    void moved(rt::TouchEvent&) { prevFrame(); }
    void lifted(rt::TouchEvent& e) {
        if (e.touchPointID % 2 == 0)
            setVisible(!visible());
    }
    // The parent moving on may take this button off the stage in the middle of the dispatch.
    void clicked(rt::PointerEvent&) {
        if (rt::Clip* p = parentClip(*this))
            p->nextFrame();
    }
    void released(rt::PointerEvent&) {
        if (rt::Clip* p = parentClip(*this))
            p->prevFrame();
    }
};

class FuzzDrag : public rt::Clip {
protected:
    void construct() override {
        subscribe(rt::EventType::TouchBegin, this, &FuzzDrag::pressed);
        subscribe(rt::EventType::TouchMove, this, &FuzzDrag::moved);
        subscribe(rt::EventType::TouchEnd, this, &FuzzDrag::lifted);
        subscribe(rt::EventType::MouseDown, this, &FuzzDrag::pointerPressed);
        subscribe(rt::EventType::MouseUp, this, &FuzzDrag::pointerReleased);
    }

private:
    // Finger 2 stays inside its parent's box, a named clip inside the stage's top-left quarter.
    void pressed(rt::TouchEvent& e) {
        std::optional<rt::Rect> bounds;
        if (e.touchPointID == 2 && parent()) {
            bounds = parent()->bounds(parent());
        } else if (!name().empty()) {
            const rt::Stage& stage = rt::Runtime::current().stage();
            bounds = rt::Rect{0, 0, stage.stageWidth() / 2, stage.stageHeight() / 2};
        }
        startTouchDrag(e.touchPointID, e.touchPointID % 2 == 0, bounds);
    }
    void moved(rt::TouchEvent& e) {
        rt::DisplayObject* p = parent();
        if (!p)
            return;
        rt::Point local = globalToLocal({e.stageX, e.stageY});
        if (!hitsOwnArt(localToGlobal(local)))
            return;
        for (const auto& sibling : p->children())
            if (sibling.get() != this && hitTestObject(*sibling)) {
                p->removeChild(*this);
                return;
            }
    }
    // Finger 2 moves it from its parent to the root clip.
    void lifted(rt::TouchEvent& e) {
        stopTouchDrag(e.touchPointID);
        rt::Clip& root = rt::Runtime::current().root();
        if (e.touchPointID == 2 && &root != this && !contains(root) && parent() != &root)
            root.addChild(sharedAs<rt::DisplayObject>());
    }
    void pointerPressed(rt::PointerEvent&) { startDrag(true); }
    void pointerReleased(rt::PointerEvent&) { stopDrag(); }
};

class FuzzMaker : public rt::Clip {
protected:
    void construct() override {
        rt::Runtime& rt = rt::Runtime::current();
        subscribe(rt::EventType::EnterFrame, this, &FuzzMaker::tick);
        rt.application().subscribe(rt::EventType::KeyDown, this, &FuzzMaker::key);
        rt.application().subscribe(rt::EventType::Deactivate, this, &FuzzMaker::away);
        // Two frames or more: a timer of two counts; one frame: one that repeats until stopped.
        timer_ = rt::Timer::create(150, totalFrames() > 1 ? 2 : 0);
        timer_->subscribe(rt::EventType::TimerComplete, this, &FuzzMaker::timerDone);
        timer_->start();
        tilt_ = rt::Accelerometer::create();
        tilt_->subscribe(rt::EventType::Accelerometer, this, &FuzzMaker::tilted);
        addFrameScript(1, [this] { play(); });
    }

private:
    void tick(rt::Event&) {
        switch (ticks_++ % 6) {
        case 0:
            make();
            break;
        case 1:
            dropOldest();
            break;
        case 2:
            toggleMask();
            break;
        case 3:
            if (numChildren() > 1)
                setChildIndex(*children().front(), numChildren() - 1);
            setAlpha(alpha() > 0.5 ? 0.25 : 1);
            break;
        case 4:
            sound();
            break;
        default:
            // Leaves the tick from inside it; a sound's or the timer's end brings it back.
            if (timer_->running())
                unsubscribe(rt::EventType::EnterFrame, this, &FuzzMaker::tick);
            break;
        }
    }

    // The symbol named by its first label, else one it places; never its own, whose copies
    // would each make more.
    std::string symbolToMake() const {
        const rt::SceneData& scene = rt::Runtime::current().scene();
        if (!symbol().labels.empty() && scene.symbol(symbol().labels.begin()->first))
            return symbol().labels.begin()->first;
        if (!symbol().children.empty())
            return symbol().children[ticks_ % symbol().children.size()].symbol;
        return {};
    }

    void make() {
        std::string name = symbolToMake();
        if (name.empty() || name == symbolName() || clipsMade >= maxClipsMadeByCode)
            return;
        auto clip = rt::Runtime::current().createClip(name);
        clipsMade += treeSize(*clip);
        addChildAt(clip, static_cast<int>(ticks_ % (numChildren() + 1)));
        made_.push_back(clip);
    }

    void dropOldest() {
        if (made_.empty())
            return;
        if (auto c = made_.front().lock(); c && c->parent() == this)
            removeChild(*c);
        made_.erase(made_.begin());
    }

    // A drawn mask on itself, or one child masking another, or none.
    void toggleMask() {
        if (ticks_ % 3 == 0 && numChildren() >= 2) {
            children().front()->setMask(children().back());
            return;
        }
        if (shape_ && mask() == shape_.get()) {
            setMask(nullptr);
            shape_->graphics().clear();
            return;
        }
        if (!shape_) {
            shape_ = rt::Shape::create();
            addChild(shape_);
        }
        shape_->graphics().beginFill(0xff0000);
        shape_->graphics().drawCircle(10, 10, 5 + static_cast<double>(ticks_ % 50));
        shape_->graphics().drawCircle(40, 10, 5);
        shape_->graphics().endFill();
        setMask(shape_);
    }

    // Sounds of three kinds: one that ends on the clock, one that cannot be read, and one whose
    // end the device reports (see RuntimeFuzz.cpp's FuzzAudio).
    void sound() {
        if (channel_ && ticks_ % 4 == 0) {
            channel_->stop();
            return;
        }
        static const char* const files[] = {"a.mp3", "missing.mp3", "live.mp3"};
        auto s = rt::Sound::load(files[ticks_ % 3]);
        channel_ = s->play(0, static_cast<int>(ticks_ % 3));
        channel_->setVolume(0.5);
        channel_->subscribe(rt::EventType::SoundComplete, this, &FuzzMaker::soundEnded);
    }

    void soundEnded(rt::Event&) {
        subscribe(rt::EventType::EnterFrame, this, &FuzzMaker::tick);
        nextFrame();
    }
    void timerDone(rt::Event&) {
        subscribe(rt::EventType::EnterFrame, this, &FuzzMaker::tick);
        play();
        if (++timerRuns_ == 3) {
            timer_->reset();
            timer_->start();
        } else if (timerRuns_ > 4) {
            timer_->stop();
        } else {
            timer_->start();
        }
    }
    void key(rt::KeyEvent& e) {
        if (e.key == rt::Key::Back && !keptAlive_) {
            keptAlive_ = true;
            e.preventDefault();
        }
    }
    void away(rt::Event&) { rt::stopAllSounds(); }
    void tilted(rt::AccelerometerEvent& e) {
        setX(x() + e.accelerationX * 10);
        setY(y() + e.accelerationY * 10);
    }

    std::size_t ticks_ = 0;
    int timerRuns_ = 0;
    bool keptAlive_ = false;
    std::vector<std::weak_ptr<rt::Clip>> made_;
    std::shared_ptr<rt::Shape> shape_;
    std::shared_ptr<rt::Timer> timer_;
    std::shared_ptr<rt::Accelerometer> tilt_;
    std::shared_ptr<rt::SoundChannel> channel_;
};

class FuzzLoader : public rt::Clip {
protected:
    void construct() override {
        subscribe(rt::EventType::TouchTap, this, &FuzzLoader::tapped);
        load("b");
    }

private:
    // Fixed names only: a path taken from the scene could leave the fuzzer's folder.
    void load(const std::string& path) {
        if (loadsStarted >= maxLoads || clipsMade >= maxClipsMadeByCode)
            return;
        ++loadsStarted;
        if (!loader_) {
            loader_ = rt::Loader::create();
            loader_->subscribe(rt::EventType::Complete, this, &FuzzLoader::loaded);
            addChild(loader_);
        }
        loader_->load(path);
    }
    void loaded(rt::Event&) {
        if (auto content = loader_->content()) {
            clipsMade += treeSize(*content);
            content->play();
        }
    }
    void tapped(rt::TouchEvent&) { load("sub/c.json"); }

    std::shared_ptr<rt::Loader> loader_;
};

class FuzzNeeds : public rt::Clip {
protected:
    // The loader checks that some frames place these, not that the first one does. Moving the
    // parent on from inside its build is bounded per run: with the parent's actions going back
    // to a frame that builds this clip anew, it would go on for ever.
    void construct() override {
        if (rt::Clip* b = findClip("a.b"))
            b->gotoAndPlay(1);
        else if (rt::Clip* a = findClip("a"))
            a->stop();
        if (rt::Clip* p = parentClip(*this); p && parentMoves < maxParentMoves) {
            ++parentMoves;
            p->nextFrame();
        }
    }
};

} // namespace

void registerFuzzClasses() {
    static const bool once = [] {
        auto& registry = rt::ClassRegistry::instance();
        registry.add<FuzzButton>("fuzzButton");
        registry.add<FuzzDrag>("fuzzDrag");
        registry.add<FuzzMaker>("fuzzMaker");
        registry.add<FuzzLoader>("fuzzLoader");
        registry.add<FuzzNeeds>("fuzzNeeds", {"a", "a.b"});
        return true;
    }();
    (void)once;
}

void resetFuzzBudget() {
    clipsMade = 0;
    loadsStarted = 0;
    parentMoves = 0;
}

} // namespace fuzz
