// One set for the process: sound files are read on the app's thread, but the lock costs nothing
// next to the read it records.
#include "FilesRead.h"

#include <map>
#include <mutex>
#include <sys/stat.h>

namespace rt {

namespace {

// Built on the first call, so even code that runs during static initialisation finds the mutex
// ready.
std::mutex& guard() {
    static std::mutex m;
    return m;
}

struct Read {
    std::filesystem::path path;
    std::string shownAs;
};

std::map<FileIdentity, Read>& filesRead() {
    static std::map<FileIdentity, Read> files;
    return files;
}

} // namespace

FileIdentity identityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

void noteFileRead(const FileIdentity& identity, const std::filesystem::path& path,
                  const std::string& shownAs) {
    const std::lock_guard lock(guard());
    // emplace leaves an existing entry alone: a file noted as a.txt and again through a hard link
    // b.txt stays a.txt, with its first shownAs.
    filesRead().emplace(identity, Read{path, shownAs});
}

bool noteFileToRead(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // noteFileRead takes the lock itself, and the mutex is not recursive, so it must not be held
    // here.
    noteFileRead(identityOf(info), path);
    return true;
}

std::optional<std::filesystem::path> fileReadAs(const FileIdentity& identity) {
    const std::lock_guard lock(guard());
    auto it = filesRead().find(identity);
    if (it == filesRead().end())
        return std::nullopt;
    struct stat info {};
    // If a.txt was noted with inode 7 and the name now leads to inode 9, the entry for 7 goes.
    if (::stat(it->second.path.c_str(), &info) != 0 || identityOf(info) != identity) {
        filesRead().erase(it);
        return std::nullopt;
    }
    // The result is a copy made under the lock, so a later erase cannot affect it.
    return it->second.shownAs.empty() ? it->second.path : std::filesystem::path(it->second.shownAs);
}

void forgetFilesRead() {
    const std::lock_guard lock(guard());
    filesRead().clear();
}

} // namespace rt
