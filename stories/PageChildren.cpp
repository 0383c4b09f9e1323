// Lists of the children that page classes require, shared by the stories' registrations.
#include "stories/PageChildren.h"

#include "shell/LanguageSelection.h"

#include <cstdio>

namespace stories {

// The clips every story page holds: eight narration clips, the bubble, the rewards.
std::vector<std::string> pageChildren(const std::string& page, std::vector<std::string> own) {
    for (auto suffix : shell::languageSuffixes)
        own.push_back("textePage" + page + std::string(suffix));
    own.push_back("bullePage" + page);
    own.insert(own.end(), {"starWin", "starWin2", "next_arrow_indication"});
    return own;
}

// name01 .. nameN (or name1 .. nameN without padding).
std::vector<std::string> numbered(const char* format, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace stories
