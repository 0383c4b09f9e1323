// libFuzzer target: any text given to the scene reader either loads or is refused with a
// SceneError; anything else (a crash, another exception, a sanitizer report) is a bug.
#include "runtime/ClassRegistry.h"
#include "runtime/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool registered = [] {
        rt::ClassRegistry::instance().addFactory("fuzzPage", [] { return nullptr; }, {"a.b", "c"});
        return true;
    }();
    (void)registered;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // Includes resolve in a folder that does not exist, so they fail as unreadable.
        rt::parseScene(text, "fuzz.json", "/nonexistent-scene-folder");
    } catch (const rt::SceneError&) {
    }
    return 0;
}
