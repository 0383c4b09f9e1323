// Locale tags turned into the app's language codes, and the system's preferred locale.
#include "SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace frontend {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool allAlpha(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

} // namespace

std::optional<std::string> appLanguageCode(std::string_view locale, std::string_view country) {
    // The encoding and modifier ("fr_FR.UTF-8@euro") say nothing of the language.
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    std::vector<std::string_view> parts;
    // Splits without copying: "zh-Hans-CN" becomes "zh", "Hans" and "CN", all views into the
    // caller's text. A leading separator yields an empty first part, which the language check
    // rejects.
    while (!locale.empty()) {
        auto cut = locale.find_first_of("-_");
        parts.push_back(locale.substr(0, cut));
        locale = cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
    }
    if (parts.empty())
        return std::nullopt;
    std::string language = lower(parts[0]);
    if (!allAlpha(language) || language.size() < 2 || language.size() > 3)
        return std::nullopt; // "C", "POSIX" and anything that is no language
    if (language != "zh")
        return language;
    // The separate country is only the starting value; a region found in the tag replaces it.
    std::string script, region = lower(country);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Parts are told apart by length: four letters are a script, two a region, and others are
        // ignored.
        if (parts[i].size() == 4 && allAlpha(parts[i]))
            script = lower(parts[i]);
        else if (parts[i].size() == 2 && allAlpha(parts[i]))
            region = lower(parts[i]);
    }
    // The script outranks the region: "zh-Hans-TW" gives zh-CN and "zh-Hant-CN" gives zh-TW.
    // Without a script only the region CN gives zh-CN, so a bare "zh" ends as zh-TW.
    if (script == "hans" || (script.empty() && region == "cn"))
        return std::string("zh-CN");
    return std::string("zh-TW");
}

std::string systemLanguageCode() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::optional<std::string> found;
        // The list ends at an entry with a null language; the first usable entry stops the search.
        for (SDL_Locale* l = locales; l->language && !found; ++l)
            found = appLanguageCode(l->language, l->country ? l->country : "");
        // The list can be freed here because found holds its own string.
        SDL_free(locales);
        if (found)
            return *found;
    }
    // An unset, empty or neutral value such as "C" passes the search on to the next variable.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            if (auto code = appLanguageCode(value))
                return *code;
    return "en";
}

} // namespace frontend
