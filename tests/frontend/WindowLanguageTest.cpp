// The system locale turned into the app's language codes.
#include "frontend/sdl/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

// Each row's locale and country go to appLanguageCode; value_or turns an empty result into "", so
// rows that expect no language compare like the others.
TEST(WindowLanguage, LocalesBecomeTheCodesTheAppCompares) {
    struct Case {
        const char* locale;
        const char* country;
        const char* want; // "" for no language
    };
    // For Chinese a script tag outranks the region, so zh-Hant-CN gives zh-TW and zh-Hans-SG gives
    // zh-CN; zh with neither tag nor country falls to zh-TW.
    const Case cases[] = {
        {"fr", "FR", "fr"},
        {"fr_FR.UTF-8", "", "fr"},
        {"de_AT.UTF-8@euro", "", "de"},
        {"EN-us", "", "en"},
        {"es", "", "es"},
        {"ja_JP", "", "ja"},
        {"zh", "CN", "zh-CN"},
        {"zh_CN.UTF-8", "", "zh-CN"},
        {"zh-Hans", "", "zh-CN"},
        {"zh-Hans-SG", "", "zh-CN"},
        {"zh-Hant-CN", "", "zh-TW"},
        {"zh", "TW", "zh-TW"},
        {"zh_HK", "", "zh-TW"},
        {"zh", "", "zh-TW"},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"C.UTF-8", "", ""},
        {"", "", ""},
        {"12_34", "", ""},
    };
    for (const Case& c : cases) {
        auto got = frontend::appLanguageCode(c.locale, c.country);
        EXPECT_EQ(got.value_or(""), c.want)
            << "locale \"" << c.locale << "\" country \"" << c.country << "\"";
    }
}

} // namespace
