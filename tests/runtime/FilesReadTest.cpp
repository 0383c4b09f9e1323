// The files a run has read, by identity: the bounded reader notes every regular file it opens
// (also one it then refuses), under the first name it was read by, so that any other name of
// the file finds it; and a file gone since is forgotten, since a new one may take its inode.
#include "runtime/FilesRead.h"
#include "runtime/BoundedFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

rt::FileIdentity identity(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return rt::identityOf(info);
}

TEST(FilesRead, EveryRegularFileTheReaderOpensIsFoundByAnyOfItsNamesUntilItIsGone) {
    const fs::path dir =
        fs::temp_directory_path() / ("pb-files-read-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::forgetFilesRead();
    std::ofstream(dir / "scene.json") << "{}";
    std::ofstream(dir / "empty.json");
    std::ofstream(dir / "big.json") << std::string(100, 'x');
    fs::create_symlink("scene.json", dir / "link.json");
    fs::create_hard_link(dir / "scene.json", dir / "hard.json");
    std::ofstream(dir / "unread.json") << "{}";

    std::string why;
    // Read, read under another name, refused once opened (empty, too big), not there.
    for (const char* name : {"link.json", "scene.json", "empty.json", "big.json", "absent.json"})
        rt::readBoundedFile<std::string>(dir / name, 16, why);

    EXPECT_EQ(rt::fileReadAs(identity(dir / "hard.json")), dir / "link.json")
        << "any name of the file finds it, under the name it was first read by";
    EXPECT_EQ(rt::fileReadAs(identity(dir / "empty.json")), dir / "empty.json")
        << "refused once opened: noted";
    EXPECT_EQ(rt::fileReadAs(identity(dir / "big.json")), dir / "big.json");
    EXPECT_EQ(rt::fileReadAs(identity(dir / "unread.json")), std::nullopt);

    // Gone, and a new file may have its inode: it is no input any more.
    const rt::FileIdentity gone = identity(dir / "empty.json");
    fs::remove(dir / "empty.json");
    EXPECT_EQ(rt::fileReadAs(gone), std::nullopt);

    EXPECT_TRUE(rt::noteFileToRead(dir / "unread.json"));
    EXPECT_EQ(rt::fileReadAs(identity(dir / "unread.json")), dir / "unread.json");
    EXPECT_FALSE(rt::noteFileToRead(dir)) << "a folder is no file to read";
    rt::forgetFilesRead();
    EXPECT_EQ(rt::fileReadAs(identity(dir / "scene.json")), std::nullopt);
    fs::remove_all(dir);
}

} // namespace
