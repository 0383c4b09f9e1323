// The device's language as the app compares it: "fr", "en", "de", ... (language only), and
// "zh-CN" (simplified, mainland China) or "zh-TW" (any other Chinese).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// `locale` is a tag as systems give it ("fr", "fr_FR.UTF-8@euro", "zh-Hans-CN", "de-AT");
// `country` is a separately given region ("CN"), used when the tag names none. nullopt for the
// neutral locales ("", "C", "POSIX") and for tags that do not start with a language.
std::optional<std::string> appLanguageCode(std::string_view locale, std::string_view country = {});

// The first usable of: the system's preferred locales (SDL), then LC_ALL, LC_MESSAGES, LANG;
// "en" when none says anything.
std::string systemLanguageCode();

} // namespace frontend
