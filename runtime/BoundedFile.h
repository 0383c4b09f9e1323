// The one way the app reads a whole file it is told to read (a scene file, a sound file): a
// file in its place that never ends, never answers or is far too big must not stall or exhaust
// the app, and every reader must give the same reason for the same fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// The bytes of the file at `path`, or nullopt with `why` (one short text per fault, without
// the file's name, which the caller's message gives):
// - only a regular file is read, after following links: a folder is "it is a folder", a pipe,
//   a device or a socket "it is a pipe, not a regular file" (and so on), found by stat before
//   anything is opened, and again on the open file;
// - the file is opened without blocking, so a pipe put in its place between the two looks is
//   refused, never waited on;
// - a file whose size is 0 is "the file is empty", without a read (files of /proc say 0);
// - a size over `capBytes` is refused before reading; no more than its size and one byte are
//   read, so a file that grows while it is read is refused instead of read on;
// - a failed open or read says the system's reason ("No such file or directory");
// - a regular file that was opened is noted as read (runtime/FilesRead.h), whatever follows.
// `Bytes` is std::string or std::vector<unsigned char>.
template <class Bytes>
std::optional<Bytes> readBoundedFile(const std::filesystem::path& path, std::uint64_t capBytes,
                                     std::string& why);

// The reading part of readBoundedFile, once the file is open and said it holds `sizeBytes`
// (> 0): reads at most `sizeBytes` + 1 bytes from `fd`, and refuses the file when it gave more
// than its size (it grew since), or nothing.
template <class Bytes>
std::optional<Bytes> readOpenFile(int fd, std::uint64_t sizeBytes, std::string& why);

} // namespace rt
