// Screenshots through the renderer, when the renderer is part of the build.
#include "ScriptRunner.h"

#ifdef PB_HAVE_RENDER
#include "frontend/render/Renderer.h"
#endif

namespace headless {

std::string writeScreenshot(const rt::Stage& stage, const std::filesystem::path& file) {
#ifdef PB_HAVE_RENDER
    if (!render::writePng(render::renderStage(stage), file))
        return "cannot write the screenshot " + file.string();
    return "";
#else
    (void)stage;
    return "screenshots are not built into this program (no renderer); cannot write " +
           file.string();
#endif
}

} // namespace headless
