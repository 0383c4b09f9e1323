// The app's one reader of whole files, on its own: the cap holds to the byte, and a file that
// gives more than its size said is refused after one byte too many, never read on. (Every kind
// of file it refuses is tried through the scene loader and both sound backends.)
#include "runtime/BoundedFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class BoundedFile : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pb-bounded-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

TEST_F(BoundedFile, AFileUpToTheCapIsReadWholeByteForByteAndOneBytePastItIsNot) {
    const std::string bytes("ab\0\ncd\r\n\xff\xfe\x01zzzzz", 16);
    std::string why;
    auto text = rt::readBoundedFile<std::string>(write("at-cap", bytes), 16, why);
    ASSERT_TRUE(text) << why;
    EXPECT_EQ(*text, bytes);
    auto sound = rt::readBoundedFile<std::vector<unsigned char>>(dir / "at-cap", 16, why);
    ASSERT_TRUE(sound) << why;
    EXPECT_EQ(std::string(sound->begin(), sound->end()), bytes);

    EXPECT_FALSE(rt::readBoundedFile<std::string>(write("past-cap", bytes + "!"), 16, why));
    EXPECT_EQ(why, "it holds 17 bytes, more than the cap of 16 bytes");
}

// A file that grows between its size being looked at and its end being read (played here by
// a size smaller than the file's) costs its size and one byte, and is refused.
TEST_F(BoundedFile, AFileThatGivesMoreThanItsSizeIsRefusedAfterOneByteMore) {
    const fs::path file = write("growing", std::string(1000, 'x'));
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string why;
    EXPECT_FALSE(rt::readOpenFile<std::string>(fd, 600, why));
    EXPECT_EQ(why, "it grew while it was read, past its size of 600 bytes");
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 601) << "read past its size and one byte";
    ::close(fd);
}

} // namespace
