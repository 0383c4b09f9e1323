// POSIX calls rather than iostreams: a stream opens a pipe by waiting for a writer, reads a
// device without end, and throws from inside a read with no reason a person can use.
#include "BoundedFile.h"
#include "FileDescriptor.h"

#include "FilesRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rt {

namespace {

// Why a file of this kind is not read, or nullopt for a regular file.
std::optional<std::string> notRegular(const struct stat& info) {
    const mode_t mode = info.st_mode;
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return "it is a folder";
    const char* kind = S_ISFIFO(mode)                   ? "a pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something";
    return std::string("it is ") + kind + ", not a regular file";
}

template <class Bytes>
std::optional<Bytes> refuse(std::string& why, std::string reason) {
    why = std::move(reason);
    return std::nullopt;
}

} // namespace

template <class Bytes>
std::optional<Bytes> readBoundedFile(const std::filesystem::path& path, std::uint64_t capBytes,
                                     std::string& why) {
    auto fail = [&why](std::string reason) { return refuse<Bytes>(why, std::move(reason)); };
    struct stat info {};
    // Looked at before it is opened: opening a device may already do something.
    if (::stat(path.c_str(), &info) != 0)
        return fail(std::strerror(errno));
    if (auto reason = notRegular(info))
        return fail(*reason);
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0)
        return fail(std::strerror(errno));
    // The path may name something else by now.
    if (::fstat(file.fd, &info) != 0)
        return fail(std::strerror(errno));
    if (auto reason = notRegular(info))
        return fail(*reason);
    // Noted before it is read: no output of the run may replace it from now on.
    noteFileRead(identityOf(info), path);
    if (info.st_size <= 0)
        return fail("the file is empty");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > capBytes)
        return fail("it holds " + std::to_string(size) + " bytes, more than the cap of " +
                    std::to_string(capBytes) + " bytes");
    return readOpenFile<Bytes>(file.fd, size, why);
}

template <class Bytes>
std::optional<Bytes> readOpenFile(int fd, std::uint64_t sizeBytes, std::string& why) {
    auto fail = [&why](std::string reason) { return refuse<Bytes>(why, std::move(reason)); };
    // One byte past the size: reading it means the file grew.
    Bytes bytes(static_cast<std::size_t>(sizeBytes) + 1, 0);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(std::string("read error: ") + std::strerror(errno));
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > sizeBytes)
        return fail("it grew while it was read, past its size of " + std::to_string(sizeBytes) +
                    " bytes");
    if (got == 0)
        return fail("the file is empty");
    bytes.resize(got); // a file that shrank meanwhile gives what it still holds
    return bytes;
}

template std::optional<std::string> readBoundedFile(const std::filesystem::path&, std::uint64_t,
                                                    std::string&);
template std::optional<std::vector<unsigned char>> readBoundedFile(const std::filesystem::path&,
                                                                   std::uint64_t, std::string&);

} // namespace rt
