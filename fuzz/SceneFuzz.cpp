// libFuzzer target: any text given to the scene reader either loads or is refused with a
// SceneError of one short line; anything else (a crash, another exception, a message that
// holds a line break, a control character or what is not UTF-8, a sanitizer report) is a bug.
#include "runtime/ClassRegistry.h"
#include "runtime/EchoText.h"
#include "runtime/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    } catch (const rt::SceneError& e) {
        // Each quoted text is cut to 64 characters (paths to 240): no message comes near this.
        const std::string_view message = e.what();
        if (!rt::isOneLine(message) || message.size() > 4096) {
            std::fprintf(stderr, "a scene message is not one short line: %s\n",
                         rt::echo(message, 1000).c_str());
            std::abort();
        }
    }
    return 0;
}
