// One set for the process: sound files are read on the app's thread, but the lock costs nothing
// next to the read it records.
#include "FilesRead.h"

#include <map>
#include <mutex>

namespace rt {

namespace {

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::map<FileIdentity, std::filesystem::path>& filesRead() {
    static std::map<FileIdentity, std::filesystem::path> files;
    return files;
}

} // namespace

void noteFileRead(const FileIdentity& identity, const std::filesystem::path& path) {
    const std::lock_guard lock(guard());
    filesRead().emplace(identity, path);
}

std::optional<std::filesystem::path> fileReadAs(const FileIdentity& identity) {
    const std::lock_guard lock(guard());
    auto it = filesRead().find(identity);
    if (it == filesRead().end())
        return std::nullopt;
    return it->second;
}

void forgetFilesRead() {
    const std::lock_guard lock(guard());
    filesRead().clear();
}

} // namespace rt
