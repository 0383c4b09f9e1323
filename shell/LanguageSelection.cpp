// The language selection: exact code match, English for anything else.
#include "shell/LanguageSelection.h"

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace shell {

namespace {
// Paired by index with languageSuffixes: "ja" at index 5 selects "JA". A change of order or length
// here must be made there too.
constexpr std::array<std::string_view, 8> languageCodes = {"fr", "en", "de", "es",
                                                           "it", "ja", "ko", "zh-CN"};
}

std::string_view languageSuffix(std::string_view code) {
    for (std::size_t k = 0; k < languageCodes.size(); ++k)
        if (code == languageCodes[k])
            return languageSuffixes[k];
    return "EN";
}

void selectLanguage(rt::Clip& owner, std::string_view stem, std::string& langueCourante) {
    auto& runtime = rt::Runtime::current();
    langueCourante = runtime.languageCode();
    runtime.debug(langueCourante);
    const std::string_view shown = languageSuffix(langueCourante);
    // Visibility is set both ways, so a repeated call also hides the text shown before. For "de",
    // stem+"DE" becomes visible and the other seven, English included, are hidden.
    for (std::string_view suffix : languageSuffixes) {
        std::string name(stem);
        name += suffix;
        owner.child(name).setVisible(suffix == shown);
    }
}

} // namespace shell
