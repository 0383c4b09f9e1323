// The files this process has read (scene files, sound files, the script), by the identity of
// the file itself (device and inode), so that an output of the run can refuse to replace one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rt {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// Notes that the file with `identity` was read under the name `path` (the first name kept).
void noteFileRead(const FileIdentity& identity, const std::filesystem::path& path);
// The name a file with `identity` was read under, or nullopt when this process has not read it.
std::optional<std::filesystem::path> fileReadAs(const FileIdentity& identity);
// Forgets every file read (a new run in the same process, tests).
void forgetFilesRead();

} // namespace rt
