// Lists of the children that page classes require when they register: the clips every story
// page holds, numbered families of clips, and lists joined.
#pragma once

#include <string>
#include <vector>

namespace stories {

// The page's own clips plus its eight narration clips, its bubble, the star bursts and arrow.
std::vector<std::string> pageChildren(const std::string& page, std::vector<std::string> own);
// name1 .. nameN by a printf format ("boule%d", "page04Collision%02d").
std::vector<std::string> numbered(const char* format, int count);
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts);

} // namespace stories
