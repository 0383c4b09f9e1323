// The language rule: exact, case-sensitive codes, English for anything else, one clip shown.
#include "ShellApp.h"

#include "shell/LanguageSelection.h"
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

namespace {

using shelltest::ShellApp;

struct CodeCase {
    const char* code;
    const char* suffix;
};

// Nothing is trimmed, folded or shortened: "fr-FR" does not fall back to French, "zh" alone is not
// enough for Chinese, and a space on either side already makes the code unknown.
const CodeCase codeCases[] = {
    {"fr", "FR"}, {"en", "EN"},    {"de", "DE"},    {"es", "ES"},    {"it", "IT"},    {"ja", "JA"},
    {"ko", "KO"}, {"zh-CN", "ZH"}, {"en-US", "EN"}, {"fr-FR", "EN"}, {"zh-TW", "EN"}, {"zh", "EN"},
    {"FR", "EN"}, {"ZH-CN", "EN"}, {"", "EN"},      {"pt", "EN"},    {" fr", "EN"},   {"fr ", "EN"},
};

// Collects all visible clips instead of stopping at the first, so two languages shown at once fail
// as surely as none. child() throws on a missing name, so the clip for each suffix must exist too.
std::vector<std::string> shownTexts(rt::Clip& owner, std::string_view stem) {
    std::vector<std::string> shown;
    for (std::string_view suffix : shell::languageSuffixes) {
        std::string name = std::string(stem) + std::string(suffix);
        if (owner.child(name).visible())
            shown.push_back(name);
    }
    return shown;
}

TEST(LanguageSelection, MapsEachCodeToItsSuffixAndAnythingElseToEnglish) {
    for (const CodeCase& c : codeCases)
        EXPECT_EQ(shell::languageSuffix(c.code), c.suffix) << "language code \"" << c.code << "\"";
}

TEST(LanguageSelection, MenuTitleShowsExactlyTheChosenLanguage) {
    for (const CodeCase& c : codeCases) {
        // A new app for each code, because the menu reads the code when it is built.
        ShellApp app({.language = c.code});
        app.toMenu();
        auto& menu = dynamic_cast<shell::mainMenuClip_16&>(app.clip("mainMenuClip"));
        EXPECT_EQ(shownTexts(menu, "texte"),
                  std::vector<std::string>{std::string("texte") + c.suffix})
            << "menu title for language code \"" << c.code << "\"";
        // For "fr-FR" the title is English, yet the field still holds "fr-FR" and not the code
        // that was fallen back to.
        EXPECT_EQ(menu.langueCourante, c.code) << "the menu keeps the code it read";
    }
}

TEST(LanguageSelection, ResetsEveryClipWhateverTheEditorLeftShown) {
    ShellApp app({.language = "ko"});
    app.toMenu();
    auto& menu = dynamic_cast<shell::mainMenuClip_16&>(app.clip("mainMenuClip"));
    // Two wrong clips are shown and the right one is hidden, so the call has to hide as well as
    // show to pass.
    for (std::string_view suffix : shell::languageSuffixes)
        menu.child(std::string("texte") + std::string(suffix))
            .setVisible(suffix == "EN" || suffix == "DE");
    // Filled in by the call with the code it read from the runtime.
    std::string code;
    shell::selectLanguage(menu, "texte", code);
    EXPECT_EQ(shownTexts(menu, "texte"), std::vector<std::string>{"texteKO"});
    EXPECT_EQ(code, "ko");
}

TEST(LanguageSelection, AClipBuiltLaterReadsTheCodeAfreshAndAShownOneKeepsItsChoice) {
    ShellApp app({.language = "fr"});
    app.toMenu();
    app.runtime().setLanguageCode("de");
    EXPECT_EQ(shownTexts(app.clip("mainMenuClip"), "texte"), std::vector<std::string>{"texteFR"})
        << "the menu already shown must not follow a later change of the code";
    // The menu has to leave the stage first; a goto to the frame already shown builds nothing and
    // would keep the old clip.
    app.tap("mainMenuClip.Histoire001");
    app.root().gotoAndStop("mainMenu");
    EXPECT_EQ(shownTexts(app.clip("mainMenuClip"), "texte"), std::vector<std::string>{"texteDE"})
        << "the menu built again must read the new code";
}

TEST(LanguageSelection, WritesTheCodeToTheDebugOutput) {
    ShellApp app({.language = "zh-CN"});
    app.toMenu();
    const auto& lines = app.log().debugLines;
    // Searched for anywhere in the output, so other debug lines around it do no harm.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "zh-CN"), lines.end());
}

TEST(LanguageSelection, NamesTheClipWhenALanguageClipIsMissing) {
    ShellApp app;
    std::string code;
    try {
        // The logo has no clip under any of these names. The error must carry the full child name,
        // stem and suffix together, so that the gap can be found in the scene.
        shell::selectLanguage(app.clip("logoClip"), "texte", code);
        FAIL() << "a clip without language clips was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("texteFR"), std::string::npos) << e.what();
    }
}

} // namespace
