// What a clip's timeline remembers (which placement built which child), and the builder that
// creates clips from symbols and moves them between frames. Internal to runtime/.
#pragma once

#include "Clip.h"
#include "Symbol.h"
#include "TimelineIndex.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rt {

struct Clip::TimelineState {
    std::shared_ptr<const SceneData> scene; // where the symbols of the children are found
    struct Built {
        std::uint32_t placement = 0; // index into the symbol's children
        std::uint64_t order = 0;     // children that leave together go in the order they came
                                     // (from 1; 0 marks one being dropped)
        std::weak_ptr<DisplayObject> child;
    };
    std::vector<Built> built; // by placement
    std::uint64_t builds = 0;
    std::uint64_t gotoCount = 0; // tells a goto that a nested goto replaced its frame
    // `built` holds exactly the placements standing on the current frame, so that the next goto
    // reads only the placements that change. Not so while a build is under way, nor after one
    // was cut short: the next goto then reads them all.
    bool settled = false;
    // The frames around the current one that show its placements (runtime/TimelineIndex.h), so
    // that a step among them, as most steps of a playing clip are, reads no placement at all.
    FrameRun run;
};

class TimelineBuilder {
public:
    // Steps 1, 3, 4 and 5 of the build order, for a clip not yet placed.
    static std::shared_ptr<Clip> build(const std::shared_ptr<const SceneData>& scene,
                                       const std::string& symbolName);
    // Step 1: the object of the symbol's class, on its frame 1, nothing built yet.
    static std::shared_ptr<Clip> create(const std::shared_ptr<const SceneData>& scene,
                                        const std::string& symbolName);
    // Steps 3 to 5.
    static void finish(Clip& clip);
    // Shows `frame` (keep, remove, build, trace, scripts); nothing when already shown.
    static void gotoFrame(Clip& clip, int frame);
    static void runScripts(Clip& clip, int frame);
    static int frameOf(const Clip& clip, std::string_view label);
    static void checkFrame(const Clip& clip, int frame);

private:
    using Placements = std::vector<std::uint32_t>;
    // Steps 1 and 2 but for the adding.
    static std::shared_ptr<Clip> makeChild(Clip& parent, std::uint32_t placement);
    static void noteBuilt(Clip& parent, std::uint32_t placement,
                          const std::shared_ptr<DisplayObject>& child);
    // One child, exactly as the rules say; insertIndexFor() finds its place.
    static void buildPlacement(Clip& parent, std::uint32_t placement, int insertAt);
    static int insertIndexFor(const Clip& parent, std::uint32_t placement);
    // Children whose builds run no code of the app, in placement order, placed in one pass
    // where one after the other would have gone.
    static void buildQuietly(Clip& parent, std::span<const std::uint32_t> run);
    // The children a goto to the current frame brings, in placement order; false when a script
    // moved the clip on meanwhile.
    static bool buildEntering(Clip& clip, const Placements& entering, std::uint64_t mine);
    // Drops from `built` what does not stand on the current frame (`leaving` when the state was
    // settled, else found by reading it all) and gives the children still in the clip, in the
    // order they were built.
    static std::vector<std::shared_ptr<DisplayObject>> takeLeaving(Clip& clip,
                                                                   const Placements* leaving);
    static void removeLeaving(Clip& clip,
                              const std::vector<std::shared_ptr<DisplayObject>>& leaving);
};

} // namespace rt
