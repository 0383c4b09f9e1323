// What a clip's timeline remembers (which placement built which child), and the builder that
// creates clips from symbols and moves them between frames. Internal to runtime/.
#pragma once

#include "Clip.h"
#include "Symbol.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

struct Clip::TimelineState {
    std::shared_ptr<const SceneData> scene; // where the symbols of the children are found
    struct Built {
        std::size_t placement = 0; // index into the symbol's children
        std::weak_ptr<DisplayObject> child;
    };
    std::vector<Built> built;
    std::uint64_t gotoCount = 0; // tells a goto that a nested goto replaced its frame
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
    static std::shared_ptr<DisplayObject> buildPlacement(Clip& parent, std::size_t index,
                                                         int insertAt);
    static int insertIndexFor(const Clip& parent, std::size_t placement);
};

} // namespace rt
