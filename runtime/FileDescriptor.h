// An open file descriptor closed when it goes out of scope, for the readers that open files
// with POSIX calls (so that every way out of a read closes it).
#pragma once

#include <unistd.h>

namespace rt {

struct FileDescriptor {
    explicit FileDescriptor(int opened) : fd(opened) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }

    const int fd;
};

} // namespace rt
