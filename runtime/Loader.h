// Loads a second scene file at run time into a container placed on the stage.
#pragma once

#include "DisplayObject.h"
#include "Symbol.h"

#include <memory>
#include <string>

namespace rt {

class Clip;

// load() reads the file (a path under the assets folder; ".json" is tried after the path as
// given). Completion arrives later, at the start of the next displayed frame, as a Complete
// event on the loader; by then content() is the loaded scene's root clip, built as a child of
// the loader. A file that cannot be read or parsed never completes (a debug line says why).
class Loader : public DisplayObject {
public:
    static std::shared_ptr<Loader> create();
    void load(const std::string& path);
    // Loads a scene already read (tests, tools); completes like load().
    void load(SceneData scene);
    std::shared_ptr<Clip> content() const { return content_; }

private:
    friend class Runtime;
    std::shared_ptr<Clip> content_;
};

} // namespace rt
