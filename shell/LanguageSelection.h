// The one rule that picks which of a clip's eight language texts is shown, from the device's
// language code; used by every clip that shows text (menu, options, quit dialog, bonus, pages).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rt {
class Clip;
}

namespace shell {

// The eight suffixes of the language clips, in the order the codes are compared.
inline constexpr std::array<std::string_view, 8> languageSuffixes = {"FR", "EN", "DE", "ES",
                                                                     "IT", "JA", "KO", "ZH"};

// The suffix for a language code: an exact, case-sensitive match of "fr", "en", "de", "es",
// "it", "ja", "ko" or "zh-CN"; "EN" for any other code ("en-US", "FR", "zh-TW", "").
std::string_view languageSuffix(std::string_view code);

// Reads the device's language code into `langueCourante` (and the debug output), then shows
// owner's child stem+suffix and hides the seven others (children named stem+"FR" .. stem+"ZH",
// all eight set every time). Throws std::runtime_error naming the clip when one is missing.
void selectLanguage(rt::Clip& owner, std::string_view stem, std::string& langueCourante);

} // namespace shell
