// The files this process has read (scene files, sound files, the script), by the identity of
// the file itself (device and inode), so that an output of the run can refuse to replace one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct stat;

namespace rt {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file `info` describes.
FileIdentity identityOf(const struct stat& info);

// Notes that the file with `identity` was read (or will be) under the name `path` (the first
// name kept), told as `shownAs` in messages when it is not "" ("standard input").
void noteFileRead(const FileIdentity& identity, const std::filesystem::path& path,
                  const std::string& shownAs = "");
// Notes the regular file at `path` (links followed) as one the run will read; false when there
// is none.
bool noteFileToRead(const std::filesystem::path& path);
// The name a file with `identity` was read under (or as it is shown), or nullopt when this process
// has not read it. A name that no longer leads to that file is forgotten: a file gone since may
// have left its inode to a new one.
std::optional<std::filesystem::path> fileReadAs(const FileIdentity& identity);
// Forgets every file read (a new run in the same process, tests).
void forgetFilesRead();

} // namespace rt
