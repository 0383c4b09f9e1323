// Reads the script a run is given, by name or on standard input, and notes the file it is.
#include "Script.h"
#include "runtime/FileDescriptor.h"

#include "runtime/FilesRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace headless {

namespace {

void noteIfRegular(int fd, const std::string& path, const std::string& shownAs = "") {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        rt::noteFileRead(rt::identityOf(info), path, shownAs);
}

} // namespace

Script readScript(const std::string& file, std::istream& in, const std::string& stdinName) {
    if (file == "-") {
        if (&in == &std::cin)
            noteIfRegular(STDIN_FILENO, "/dev/stdin", "standard input");
        return parseScript(in, stdinName);
    }
    // Opened as a shell's `<` opens it: a FIFO waits for the program that writes the script.
    const rt::FileDescriptor script{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
    if (script.fd < 0)
        throw ScriptError(file, 0, "cannot read the script");
    noteIfRegular(script.fd, file);
    return parseScript(
        [&file, fd = script.fd](char* to, std::size_t size) {
            ssize_t n;
            while ((n = ::read(fd, to, size)) < 0 && errno == EINTR) {
            }
            if (n < 0)
                throw ScriptError(file, 0,
                                  std::string("cannot read the script: ") + std::strerror(errno));
            return static_cast<std::size_t>(n);
        },
        file);
}

} // namespace headless
