// Opening and reading sound files with a plain reason when they cannot be read (a folder, no
// permission, an I/O error), and the one stderr line that names such a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// An open file descriptor, closed when this goes.
class SoundFile {
public:
    // Opens `path` for reading; fails (with `why`) for anything but a regular file, so that a
    // folder or a pipe in a sound's place is refused before any read.
    static std::optional<SoundFile> open(const std::filesystem::path& path, std::string& why);
    SoundFile(SoundFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
    SoundFile& operator=(SoundFile&&) = delete;
    SoundFile(const SoundFile&) = delete;
    ~SoundFile();

    int fd() const { return fd_; }
    std::size_t size() const { return size_; } // when opened
    // The whole file; nullopt (with `why`) on a read error.
    std::optional<std::vector<unsigned char>> readAll(std::string& why);

private:
    explicit SoundFile(int fd) : fd_(fd) {}
    int fd_;
    std::size_t size_ = 0;
};

// The whole file at `path`, or nullopt with `why`.
std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& path,
                                                        std::string& why);

// "audio: sound file 'PATH' cannot be played: WHY" on stderr. Callers say it once per file.
void reportUnplayable(const std::string& path, const std::string& why);

} // namespace audio
