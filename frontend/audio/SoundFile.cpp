// Sound files by the runtime's bounded reader: a pipe, a device or a huge file in a sound's
// place cannot stall the app's thread or fill its memory.
#include "frontend/audio/SoundFile.h"

#include "runtime/BoundedFile.h"
#include "runtime/Config.h"

#include <cstdio>

namespace audio {

std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& path,
                                                        std::string& why) {
    return rt::readBoundedFile<std::vector<unsigned char>>(path, rt::config::maxSoundFileBytes,
                                                           why);
}

void reportUnplayable(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "audio: sound file '%s' cannot be played: %s\n", path.c_str(),
                 why.c_str());
}

} // namespace audio
