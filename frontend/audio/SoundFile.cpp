// Sound files by the runtime's bounded reader: a pipe, a device or a huge file in a sound's
// place cannot stall the app's thread or fill its memory.
#include "frontend/audio/SoundFile.h"

#include "runtime/BoundedFile.h"
#include "runtime/Config.h"
#include "runtime/EchoText.h"

#include <cstdio>

namespace audio {

std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& path,
                                                        std::string& why) {
    return rt::readBoundedFile<std::vector<unsigned char>>(path, rt::config::maxSoundFileBytes,
                                                           why);
}

void reportUnplayable(const std::string& path, const std::string& why) {
    // The path as any message shows outside text; the quotes stay those this line always had.
    const std::string shown = rt::echo(path, rt::echoPathLimit);
    std::fprintf(stderr, "audio: sound file '%s' cannot be played: %s\n", shown.c_str(),
                 why.c_str());
}

} // namespace audio
