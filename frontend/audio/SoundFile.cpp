// POSIX reads rather than iostreams: a stream that meets a read error (a folder opened as a
// file) throws from deep inside the read, with no file name.
#include "frontend/audio/SoundFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace audio {

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    SoundFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        why = "it is a folder";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    file.size_ = static_cast<std::size_t>(info.st_size);
    // Opened without blocking only so that a pipe could not hang the open; reads may block.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

SoundFile::~SoundFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::vector<unsigned char>> SoundFile::readAll(std::string& why) {
    std::vector<unsigned char> bytes;
    bytes.reserve(size_);
    unsigned char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n == 0)
            return bytes;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            why = std::string("read error: ") + std::strerror(errno);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& path,
                                                        std::string& why) {
    auto file = SoundFile::open(path, why);
    if (!file)
        return std::nullopt;
    return file->readAll(why);
}

void reportUnplayable(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "audio: sound file '%s' cannot be played: %s\n", path.c_str(),
                 why.c_str());
}

} // namespace audio
