// Runs the picturebook binary in a temporary folder of its own, for tests of what a whole run
// prints, writes and exits with.
#pragma once

#include "tests/support/ReadFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace runnertest {

namespace fs = std::filesystem;

// PB_BINARY in the environment wins (to test another build), then the build's own binary.
inline fs::path binary() {
    if (const char* b = std::getenv("PB_BINARY"))
        return b;
#ifdef PB_BINARY_PATH
    return PB_BINARY_PATH;
#else
    return fs::current_path() / "../../picturebook"; // ctest runs in build/tests/frontend
#endif
}

inline const fs::path demoScene = fs::path(PB_ASSETS_DIR) / "demo" / "demo.json";

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

class RunnerBinaryFixture : public ::testing::Test {
protected:
    testsupport::TestFolder folder{"pb-runner"};
    const fs::path dir = folder.path();

    void SetUp() override {
        ASSERT_TRUE(fs::exists(binary()))
            << "the picturebook binary is not at " << binary() << " (set PB_BINARY)";
    }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // `shell` comes before the command, in the same shell ("ulimit -f 1; exec ").
    Result run(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& shell = "") {
        std::string cmd = shell + quote(binary().string());
        for (const auto& a : args)
            cmd += " " + quote(a);
        cmd += " < " + quote(write("stdin.txt", input).string()) + " > " +
               quote((dir / "out.txt").string()) + " 2> " + quote((dir / "err.txt").string());
        int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = testsupport::readFile(dir / "out.txt");
        r.err = testsupport::readFile(dir / "err.txt");
        return r;
    }
    Result runDemo(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--scene", demoScene.string(), "--script",
                                         write("s.script", script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }
};

} // namespace runnertest
