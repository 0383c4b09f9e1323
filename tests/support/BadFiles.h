// Things that stand where the app expects a scene or a sound file but must not be read as one,
// each with the reason the app's one bounded reader gives for it. They are made in a folder of
// the test's own: pipes, links and sparse files; a device is only ever linked to (/dev/zero,
// never opened by the reader) and never written to.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct BadFile {
    std::string what;
    std::function<void(const std::filesystem::path&)> make; // makes it at the path given
    std::string why;                                        // the reader's whole reason
};

// `capBytes`: the cap of the kind of file read, so that one sparse file lies a byte past it.
inline std::vector<BadFile> badFiles(std::uint64_t capBytes) {
    namespace fs = std::filesystem;
    const std::uint64_t past = capBytes + 1;
    return {
        {"no file", [](const fs::path&) {}, "No such file or directory"},
        {"a link to nothing",
         [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); },
         "No such file or directory"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder"},
        {"a link to a folder",
         [](const fs::path& f) {
             fs::create_directory(f.string() + ".dir");
             fs::create_symlink(f.filename().string() + ".dir", f);
         },
         "it is a folder"},
        // Opening a pipe for reading waits for a writer: it must be refused, not waited on.
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
         "it is a pipe, not a regular file"},
        {"a link to a pipe",
         [](const fs::path& f) {
             ::mkfifo((f.string() + ".fifo").c_str(), 0600);
             fs::create_symlink(f.filename().string() + ".fifo", f);
         },
         "it is a pipe, not a regular file"},
        // Reading it never ends.
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "it is a device, not a regular file"},
        // Its size says 0, whatever it holds: it is not read.
        {"a link to a file of /proc",
         [](const fs::path& f) { fs::create_symlink("/proc/self/status", f); },
         "the file is empty"},
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; }, "the file is empty"},
        {"a sparse file a byte past the cap",
         [past](const fs::path& f) {
             std::ofstream{f};
             fs::resize_file(f, past);
         },
         "it holds " + std::to_string(past) + " bytes, more than the cap of " +
             std::to_string(capBytes) + " bytes"},
    };
}

} // namespace testsupport
