// The trace is written through a descriptor of its own, line by line with no buffer, so that a
// follower sees each line at once and every failed write is seen by the run.
#include "TraceFile.h"

#include "OutputFile.h"
#include "runtime/EchoText.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frontend {

using rt::echo;
using rt::echoPathLimit;

namespace fs = std::filesystem;

namespace {

// While it lives, a write to a FIFO whose reader has gone fails with EPIPE instead of ending the
// process with SIGPIPE: the signal is blocked in this thread, and one it raised is taken back.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

// The regular file that standard output writes to (`>> run.log`) is written there, through the
// same open file, not emptied.
bool isStandardOutput(const struct stat& info) {
    struct stat out {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) && out.st_dev == info.st_dev &&
           out.st_ino == info.st_ino;
}

fs::file_type typeOf(mode_t mode) {
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}

std::string notATraceFile(fs::file_type type) {
    return "it is " + kindOfFile(type) + "; a trace goes to a regular file or a FIFO";
}

} // namespace

TraceFile::~TraceFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TraceFile::open(const fs::path& file) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    fifo_ = false;
    file_ = file;
    failure_.clear();
    const std::string named = "cannot write the trace file " + echo(file.string(), echoPathLimit);
    // Opening some devices already acts on them: look before opening.
    struct stat before {};
    if (::stat(file.c_str(), &before) == 0 && !S_ISREG(before.st_mode) && !S_ISFIFO(before.st_mode))
        return named + ": " + notATraceFile(typeOf(before.st_mode));
    // Without blocking: a FIFO that no program reads is refused at once, never waited on.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO)
            return named + ": it is a FIFO that no program reads (start the reader first)";
        return named + ": " + std::strerror(errno);
    }
    struct stat opened {};
    std::string why;
    if (::fstat(fd, &opened) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(opened.st_mode) && !S_ISFIFO(opened.st_mode))
        why = notATraceFile(typeOf(opened.st_mode));
    else if (S_ISREG(opened.st_mode))
        why = readByThisRun(opened);
    const bool regular = why.empty() && S_ISREG(opened.st_mode);
    if (regular && isStandardOutput(opened)) {
        ::close(fd);
        fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        return fd_ >= 0 ? "" : named + ": " + std::strerror(errno);
    }
    if (regular && (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0)) // emptied, blocking
        why = std::strerror(errno);
    if (!why.empty()) {
        ::close(fd);
        return named + ": " + why;
    }
    fd_ = fd;
    fifo_ = S_ISFIFO(opened.st_mode);
    return "";
}

void TraceFile::fail(const std::string& why) {
    failure_ = "cannot write the trace file " + echo(file_.string(), echoPathLimit) + ": " + why;
}

// A FIFO stays non-blocking: a reader that stops reading stalls the run for stallMs_ at most.
bool TraceFile::waitUntilWritable() {
    pollfd p{fd_, POLLOUT, 0};
    int ready;
    while ((ready = ::poll(&p, 1, stallMs_)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

void TraceFile::write(std::string_view text) {
    if (fd_ < 0 || !failure_.empty())
        return;
    std::optional<PipeSignalHeld> held;
    if (fifo_)
        held.emplace();
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n > 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            if (waitUntilWritable())
                continue;
            fail("no program has read the FIFO for " + std::to_string(stallMs_) + " ms");
            return;
        }
        fail(n == 0 ? std::strerror(EIO) : std::strerror(errno));
        return;
    }
}

} // namespace frontend
