// The data of a scene file: symbols with timelines, labels, art, child placements and actions.
#pragma once

#include "DisplayObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Where a file's content came from, for error messages ("main.json: symbols.page01_61...").
struct SourcePlace {
    std::string file;
    int line = 0;
    // A JSON path or a short description; a placement's and a template use's is within its
    // symbol or template ("children[3]"), not naming it: a long name would be copied per entry.
    std::string where;
};

// A child instance standing on frames [firstFrame, lastFrame] of its parent.
struct Placement {
    std::string name;   // instance name ("" when unnamed)
    std::string symbol; // symbol to build
    int firstFrame = 1;
    int lastFrame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    SourcePlace place;
};

// Art standing on a span of frames.
struct ArtSpan {
    int firstFrame = 1;
    int lastFrame = 1;
    Box box;
};

// The editor's simple frame actions, separate from class scripts.
struct FrameAction {
    enum class Kind { Stop, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::Stop;
    int frame = 0;     // target frame, when the action names a number
    std::string label; // target label, when it names a label
};

struct TimelineIndex; // runtime/TimelineIndex.h

// Where the runtime keeps what it derives from a symbol's placements, made the first time it is
// needed. A copy of the symbol starts without it, so that a copy whose placements change never
// reads one made for the original.
class TimelineIndexSlot {
public:
    TimelineIndexSlot() = default;
    TimelineIndexSlot(const TimelineIndexSlot&) noexcept {}
    TimelineIndexSlot& operator=(const TimelineIndexSlot&) noexcept {
        index.reset();
        return *this;
    }
    mutable std::shared_ptr<TimelineIndex> index;
};

struct Symbol {
    std::string name;
    std::string className; // bound clip class, "" for none
    int frameCount = 1;
    std::map<std::string, int> labels; // label -> frame
    bool autoplay = true;              // plays by itself when built (multi-frame symbols)
    bool traced = false;               // frame changes go to the trace
    std::vector<ArtSpan> art;
    std::vector<Placement> children; // in drawing order, bottom first
    std::map<int, FrameAction> actions;
    SourcePlace place;
    TimelineIndexSlot timelineIndex;
};

// What one load brought in, as its budget counts it (runtime/LoadBudget.h).
struct LoadCounts {
    std::uint64_t sceneBytes = 0; // bytes of its scene files
    std::uint64_t placements = 0; // placements, each template entry and each it made
    std::uint64_t nameBytes = 0;  // bytes of the names and places it keeps
};

struct SceneData {
    std::string file; // path as loaded
    double stageWidth = 1280;
    double stageHeight = 800;
    int frameRate = 30;
    std::string rootSymbol;
    std::map<std::string, std::shared_ptr<const Symbol>> symbols;
    LoadCounts loaded;

    const Symbol* symbol(const std::string& name) const;
};

} // namespace rt
