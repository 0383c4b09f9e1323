// The runtime's own state behind Runtime::Impl: tick list, schedule, channels, input, drags.
// Internal to runtime/; the app never includes it.
#pragma once

#include "Accelerometer.h"
#include "Clip.h"
#include "Loader.h"
#include "Runtime.h"
#include "Sound.h"
#include "Timer.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

// One subscriber of the global per-frame tick. The tick list holds the source and the owner
// alive, so that a page that left the stage keeps ticking.
struct TickListener {
    EventSource* source = nullptr;
    std::shared_ptr<Object> sourceAlive;
    DisplayObject* sourceObject = nullptr; // the source as a display object, for event targets
    ListenerKey key;
    std::shared_ptr<Object> keepAlive;
    EventSource::Handler handler;
    bool removed = false;
};

// Something due at an exact time between frames: a timer's end or a sound's end.
struct DueEvent {
    enum class Kind { TimerEnd, SoundEnd };
    std::int64_t timeUs = 0;
    std::uint64_t order = 0; // ties fire in the order they were scheduled
    Kind kind = Kind::TimerEnd;
    std::shared_ptr<Object> object;
    std::uint64_t generation = 0;
};

inline constexpr int pointerDragId = INT_MIN; // the drag of the pointer, not of a finger

struct Drag {
    std::weak_ptr<DisplayObject> object;
    int touchPointID = 0;
    Point offset; // object origin minus the finger, in the parent's coordinates
    std::optional<Rect> bounds;
};

struct Finger {
    int id = 0;
    Point position;
    bool primary = false;
    std::vector<std::shared_ptr<DisplayObject>> downPath; // target first, stage last
};

struct PendingLoad {
    std::shared_ptr<Loader> loader;
    std::shared_ptr<const SceneData> scene;
};

struct Runtime::Impl {
    std::shared_ptr<const SceneData> scene;
    std::vector<std::shared_ptr<const SceneData>> loadedScenes;
    std::shared_ptr<Clip> root;
    std::mt19937_64 random;

    std::vector<std::shared_ptr<TickListener>> ticks;
    int tickDepth = 0;
    bool tickTombstones = false;

    std::vector<DueEvent> due; // a min-heap on (timeUs, order)
    std::uint64_t dueOrder = 0;

    int lastChannelId = 0;
    std::vector<std::shared_ptr<SoundChannel>> playing;

    std::vector<PendingLoad> pendingLoads;
    std::vector<std::weak_ptr<Accelerometer>> accelerometers;

    std::vector<Finger> fingers;
    std::vector<std::shared_ptr<DisplayObject>> pointerDownPath;
    bool pointerPressed = false;
    std::vector<Drag> drags;

    std::vector<std::shared_ptr<Clip>> advancing; // reused every frame
    int callDepth = 0;                            // nesting of public input and clock calls
    // Children that a goto removed, freed once the outermost call returns: nothing is freed
    // in the middle of a dispatch.
    std::vector<std::shared_ptr<Object>> graveyard;

    void schedule(std::int64_t timeUs, DueEvent::Kind kind, std::shared_ptr<Object> object,
                  std::uint64_t generation);
    std::optional<std::int64_t> nextDueUs() const;
    DueEvent popDue();

    // Members, so that they reach the private state of timers, channels, loaders and clips.
    static void fireDue(Runtime& runtime, DueEvent& event);
    static void endChannel(Runtime& runtime, SoundChannel& channel);
    static void advancePlayheads(Runtime& runtime);
    static void completeLoads(Runtime& runtime);
};

// Counts the nesting of the runtime's public calls, so that "later" events wait for the
// outermost one to return.
class CallGuard {
public:
    explicit CallGuard(Runtime::Impl& state) : state_(state) { ++state_.callDepth; }
    ~CallGuard() {
        if (--state_.callDepth == 0 && !state_.graveyard.empty()) {
            auto gone = std::move(state_.graveyard);
            state_.graveyard.clear();
        }
    }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

private:
    Runtime::Impl& state_;
};

// Internals shared by the runtime's files.
void dispatchTick(Runtime& runtime);
void followDrags(Runtime& runtime, int touchPointID, Point stagePoint);
void endDrags(Runtime& runtime, int touchPointID);
void dropDragsOffStage(Runtime& runtime);
// The topmost touchable shown object under a stage point; the stage when none.
DisplayObject* hitTarget(Stage& stage, Point stagePoint);
std::shared_ptr<Clip> buildRootClip(const std::shared_ptr<const SceneData>& scene);

// Ends every subscription of every live event source (shutdown). Allocates nothing, so that a
// runtime whose memory ran out still ends cleanly.
void clearAllSubscriptions() noexcept;

} // namespace rt
