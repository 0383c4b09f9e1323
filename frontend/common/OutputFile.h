// Files the app writes whole (screenshots): only a regular file is ever replaced, and it is
// replaced at once, so that nothing else at the name is destroyed and no reader sees half a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct stat;

namespace frontend {

// Writes `bytes` as `file`. A new file, or one that is a regular file, is written beside it
// under a name of its own (created exclusively, so no stale file or link is followed) and
// renamed over it. A symbolic link to a regular file replaces the file it points to, in that
// file's folder, and stays a link. Anything else at `file` (a folder, FIFO, device, socket, a
// link to one of them or to nothing), and a file the run reads, are refused and left as they
// are. Returns "" or why not, in a few words for after "cannot write FILE: ".
std::string replaceFile(const std::filesystem::path& file, std::string_view bytes);

// "it is the same file as INPUT, which this run reads" when the file `info` describes is one
// the run has read or will read (runtime/FilesRead.h), else "": no output replaces an input.
std::string readByThisRun(const struct stat& info);

// The kind of thing at a name that is no regular file ("a FIFO", "a folder", ...).
std::string kindOfFile(std::filesystem::file_type type);

} // namespace frontend
