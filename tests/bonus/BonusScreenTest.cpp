// The bonus screen: its text in the device's language, its held frames and the home icon.
#include "BonusHarness.h"

#include "audio/soundZorviV05.h"
#include "bonus/LevelPages.h"
#include "shell/LanguageSelection.h"

#include <gtest/gtest.h>

namespace bonus::test {
namespace {

// These tests open the bonus screen in a given language, move it between frames and leave it by
// the home icon, checking the clips that stay on it and the sounds it starts or stops. This helper
// joins the suffixes of all visible texts with spaces, so a second text showing by mistake gives
// "FR EN" and fails a comparison with "EN". Most tests go through the page's buttons, so the page,
// the screen and the root all take part.
std::string shownTexts(const bonusClip_882& screen) {
    std::string shown;
    for (std::string_view suffix : shell::languageSuffixes)
        if (screen.child("texte" + std::string(suffix)).visible())
            shown += std::string(shown.empty() ? "" : " ") + std::string(suffix);
    return shown;
}

// Codes must match exactly, capitals and region included: "fr" gives French but "FR" gives
// English, and "zh-CN" gives Chinese while "zh-TW" does not. Unknown and empty codes fall back to
// English.
TEST(BonusScreen, ShowsTheTextOfTheDeviceLanguageOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "FR"}, {"en", "EN"},    {"de", "DE"},    {"es", "ES"}, {"it", "IT"}, {"ja", "JA"},
        {"ko", "KO"}, {"zh-CN", "ZH"}, {"zh-TW", "EN"}, {"FR", "EN"}, {"", "EN"},   {"pt", "EN"},
    };
    for (auto [code, shown] : cases) {
        BonusHarness h(1, code);
        EXPECT_EQ(shownTexts(h.screen()), shown) << "language code \"" << code << "\"";
        // The screen keeps the code as it was given even when the text falls back, so "pt" stays
        // "pt" beside the English text.
        EXPECT_EQ(h.screen().langueCourante, code);
    }
}

TEST(BonusScreen, OpensOnTheFirstLevelAndHoldsEveryFrame) {
    BonusHarness h;
    EXPECT_EQ(h.screen().currentFrame(), 1);
    EXPECT_STREQ(h.page().row().pageClass, "puzzlePage01_883");
    // Entered playing, each frame's own script must stop the screen there.
    for (int frame = 1; frame <= bonusClip_882::frames; ++frame) {
        // The detour over another frame makes the next line a real change of frame; without it,
        // frame 1 would be entered while it is already showing.
        h.screen().gotoAndStop(frame == 1 ? 2 : 1);
        h.screen().gotoAndPlay(frame);
        h.advanceMs(200);
        EXPECT_EQ(h.screen().currentFrame(), frame) << "the screen moved on by itself";
        EXPECT_FALSE(h.screen().isPlaying());
    }
}

// Addresses are compared, so a clip made anew with the same name would fail. German is used
// because a fall back to English would then show.
TEST(BonusScreen, TextsAndHomeIconAreTheSameClipsOnEveryFrame) {
    BonusHarness h(1, "de");
    auto* text = &h.screen().child("texteDE");
    auto* home = &h.screen().child("iconeHome");
    for (int frame : {3, 12, 2, 1, 7}) {
        h.screen().gotoAndStop(frame);
        EXPECT_EQ(&h.screen().child("texteDE"), text) << "frame " << frame;
        EXPECT_EQ(&h.screen().child("iconeHome"), home) << "frame " << frame;
        EXPECT_EQ(shownTexts(h.screen()), "DE") << "frame " << frame;
    }
}

TEST(BonusScreen, HomeIconPlaysTheTabSoundShowsTheMenuAndStopsTheBonusJingle) {
    for (bool jingleEnded : {false, true}) {
        SCOPED_TRACE(jingleEnded ? "bonus-start sound already ended" : "bonus-start playing");
        BonusHarness h(1, "en", 300);
        // The jingle is started by hand, since the harness goes straight to the bonus without the
        // menu's button.
        soundZorviV05::playdebutBonus();
        if (jingleEnded)
            h.advanceMs(400);
        h.audio().clear();
        h.tapHome();
        EXPECT_EQ(h.runtime().root().currentLabel(), "mainMenu");
        EXPECT_FALSE(h.runtime().root().isPlaying());
        EXPECT_EQ(h.audio().starts("MAIN/onglets.mp3"), 1);
        EXPECT_EQ(h.audio().stops("MAIN/debutBonus.mp3"), jingleEnded ? 0 : 1);
    }
}

// The taps go through frames 3, 1, 2 and back to 1. If each showing of frame 1 added another
// handler to the icon, one tap would start the sound more than once.
TEST(BonusScreen, HomeIconActsOnceAfterFrameOneWasShownAgain) {
    BonusHarness h;
    h.tapButton("go02");
    h.tapButton("go01");
    h.tapButton("resetPage01");
    h.tapButton("resetPage01");
    ASSERT_EQ(h.screen().currentFrame(), 1);
    h.audio().clear();
    h.tapHome();
    EXPECT_EQ(h.audio().starts("MAIN/onglets.mp3"), 1) << "one tap ran the home icon twice";
}

TEST(BonusScreen, ComingBackShowsLevelOneAfreshWithItsTextsOnFrameOne) {
    BonusHarness h;
    h.tapButton("go04");
    h.playPairs(0);
    h.advanceMs(1000);
    // Without this check the test could pass on texts that had never left frame 1.
    ASSERT_EQ(h.screen().child("texteEN").currentFrame(), 2);
    auto* oldScreen = &h.screen();
    h.tapHome();
    h.enterBonus();
    EXPECT_NE(&h.screen(), oldScreen);
    EXPECT_EQ(h.screen().currentFrame(), 1);
    EXPECT_EQ(h.screen().child("texteEN").currentFrame(), 1);
    // Six tiles are a full level 1 board, so neither level 4 nor its emptied board has come back.
    EXPECT_EQ(h.tiles().size(), 6u);
}

TEST(BonusScreen, WinThenNewPageShowsTextsOnFrameOneAgain) {
    BonusHarness h;
    h.playPairs(0);
    h.advanceMs(1000);
    ASSERT_EQ(h.screen().child("texteEN").currentFrame(), 2);
    // The screen itself stays here, so the change of page alone has to set the texts back.
    h.tapButton("go06");
    EXPECT_EQ(h.screen().child("texteEN").currentFrame(), 1);
}

} // namespace
} // namespace bonus::test
