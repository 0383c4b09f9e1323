// Screenshots through the renderer, when the renderer is part of the build.
#include "ScriptRunner.h"

#include "runtime/EchoText.h"

#ifdef PB_HAVE_RENDER
#include "frontend/render/Renderer.h"
#endif

namespace headless {

std::string writeScreenshot(const rt::Stage& stage, const std::filesystem::path& file) {
#ifdef PB_HAVE_RENDER
    std::string why;
    if (!render::writePng(render::renderStage(stage), file, &why))
        return "cannot write the screenshot " + rt::echo(file.string(), rt::echoPathLimit) + ": " +
               why;
    return "";
#else
    (void)stage;
    return "screenshots are not built into this program (no renderer); cannot write " +
           rt::echo(file.string(), rt::echoPathLimit);
#endif
}

} // namespace headless
