// The write goes through a descriptor opened with O_EXCL|O_NOFOLLOW, and the target is looked at
// again just before the rename that puts the new file in its place.
#include "OutputFile.h"

#include "runtime/EchoText.h"
#include "runtime/FilesRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frontend {

namespace fs = std::filesystem;

std::string readByThisRun(const struct stat& info) {
    if (auto input = rt::fileReadAs(rt::identityOf(info)))
        return "it is the same file as " + rt::echo(input->string(), rt::echoPathLimit) +
               ", which this run reads";
    return "";
}

std::string kindOfFile(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::symlink:
        return "a symbolic link";
    default:
        return "not a regular file";
    }
}

namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

// Where the bytes go: `file` itself, or the regular file its link points to; "" in `why` when
// it may be replaced.
fs::path replaceable(const fs::path& file, std::string& why) {
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(file, ec);
    if (own.type() == fs::file_type::not_found)
        return file;
    if (ec) {
        why = ec.message();
        return {};
    }
    if (own.type() == fs::file_type::regular)
        return file;
    if (own.type() != fs::file_type::symlink) {
        why = "it is " + kindOfFile(own.type()) + ", not a regular file";
        return {};
    }
    const fs::file_status target = fs::status(file, ec);
    if (target.type() == fs::file_type::not_found) {
        why = "it is a symbolic link to no file";
        return {};
    }
    if (ec || target.type() != fs::file_type::regular) {
        why = ec ? ec.message()
                 : "it is a symbolic link to " + kindOfFile(target.type()) +
                       ", not to a regular file";
        return {};
    }
    fs::path real = fs::canonical(file, ec);
    if (ec)
        why = ec.message();
    return real;
}

// "" when the file at `target`, if any, is no input of the run.
std::string notAnInput(const fs::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return "";
    return readByThisRun(info);
}

// A new file beside `target` that nothing else had: created exclusively, never through a link.
int createBeside(const fs::path& target, fs::path& partial) {
    static unsigned counter = 0;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        partial = folder / (".partial-" + std::to_string(::getpid()) + "-" +
                            std::to_string(++counter) + "-" + target.filename().string());
        // The name must fit a folder entry whatever the target's length.
        if (partial.filename().string().size() > 255)
            partial =
                folder / (".partial-" + std::to_string(::getpid()) + "-" + std::to_string(counter));
        const int fd =
            ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes`; false with errno set when it cannot.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes and closes `fd`; "" or why not.
std::string writeAndClose(int fd, std::string_view bytes) {
    std::string why = writeAll(fd, bytes) ? "" : systemError(errno);
    if (::close(fd) != 0 && why.empty())
        why = systemError(errno);
    return why;
}

} // namespace

std::string replaceFile(const fs::path& file, std::string_view bytes) {
    std::string why;
    const fs::path target = replaceable(file, why);
    if (why.empty())
        why = notAnInput(target);
    if (!why.empty())
        return why;
    fs::path partial;
    const int fd = createBeside(target, partial);
    if (fd < 0)
        return systemError(errno);
    why = writeAndClose(fd, bytes);
    // Something else may have come to the name while the bytes were written.
    if (why.empty() && replaceable(file, why) != target && why.empty())
        why = "it changed while it was written";
    if (why.empty())
        why = notAnInput(target);
    if (why.empty() && ::rename(partial.c_str(), target.c_str()) != 0)
        why = systemError(errno);
    if (!why.empty())
        ::unlink(partial.c_str());
    return why;
}

} // namespace frontend
