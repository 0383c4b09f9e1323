// Splitting the fuzz input into files, and the folder they are written to.
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// A setup failure is no finding about the input: say so and stop the run.
[[noreturn]] void setupFailed(const std::string& what) {
    // Both callers run on the folder this process makes for itself, so the message names the path
    // that failed.
    std::fprintf(stderr, "fuzz setup failed: %s\n", what.c_str());
    std::abort();
}

} // namespace

// Cuts the text at each line that is exactly "%%"; the parts are views into `data`, so its bytes
// must outlive the result. With "A\n%%\nB" the first file is "A\n", line end included, and the
// second is "B".
FuzzInput splitInput(std::string_view data) {
    FuzzInput input;
    std::size_t part = 0;
    std::size_t start = 0;
    auto take = [&](std::string_view text) {
        if (part < input.files.size())
            input.files[part] = text;
        else if (part == input.files.size())
            input.steps = text;
        ++part;
    };
    std::size_t lineStart = 0;
    // `<=` lets a text that ends in a line break yield one last empty line; `substr` accepts a
    // start equal to the size.
    while (lineStart <= data.size()) {
        std::size_t end = data.find('\n', lineStart);
        std::size_t lineEnd = end == std::string_view::npos ? data.size() : end;
        if (data.substr(lineStart, lineEnd - lineStart) == "%%") {
            take(data.substr(start, lineStart - start));
            start = end == std::string_view::npos ? data.size() : end + 1;
        }
        if (end == std::string_view::npos)
            break;
        lineStart = end + 1;
    }
    take(data.substr(start));
    return input;
}

SceneFolder::SceneFolder() {
    std::string pattern = (fs::temp_directory_path() / "pb-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so `path_` is set from `pattern` only afterwards.
    if (!mkdtemp(pattern.data()))
        setupFailed("cannot make a folder like " + pattern);
    path_ = pattern;
    std::error_code ec;
    fs::create_directory(path_ / "sub", ec);
    if (ec)
        setupFailed("cannot make " + (path_ / "sub").string());
}

SceneFolder::~SceneFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path_, ec);
}

void SceneFolder::write(const FuzzInput& input) const {
    for (std::size_t i = 0; i < input.files.size(); ++i) {
        fs::path file = path_ / sceneFileNames[i];
        std::error_code ec;
        fs::remove(file, ec);
        if (input.files[i].empty())
            continue;
        std::ofstream out(file, std::ios::binary);
        out.write(input.files[i].data(), static_cast<std::streamsize>(input.files[i].size()));
        // Flushing here brings out a failed open or a full disk, which the stream's destructor
        // would swallow.
        if (!out.flush())
            setupFailed("cannot write " + file.string());
    }
}

} // namespace fuzz
