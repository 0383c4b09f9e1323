// The back key and the quit dialog: first press, later presses, yes, no, and a dialog file that
// cannot be used.
#include "ShellApp.h"

#include "runtime/Stage.h"
#include "shell/LanguageSelection.h"
#include "shell/QuitDialogClip.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using shelltest::AppOptions;
using shelltest::ShellApp;

// Opens the dialog with a first back press and lets its file load.
void openDialog(ShellApp& app) {
    EXPECT_TRUE(app.runtime().keyDown(rt::Key::Back)) << "the first press must cancel the key";
    // The key press alone leaves quitClip null; the dialog appears only once a frame has run, so
    // callers get it ready to use.
    app.frames(1);
    ASSERT_NE(app.root().quitClip, nullptr) << "the dialog did not appear";
}

// The dialog's parts sit one level down, inside its child "quit", hence the prefix. quitClip is
// dereferenced unchecked, so openDialog must have succeeded first.
rt::Clip& dialogPart(ShellApp& app, std::string_view name) {
    return app.root().quitClip->child(std::string("quit.") + std::string(name));
}

// Only the down is sent, because yes and no must act without waiting for the finger to lift. A
// test that goes on to lift it must use the same finger number, 7.
void fingerDownOn(ShellApp& app, const rt::DisplayObject& object) {
    rt::Point p = app.centreOf(object);
    app.runtime().touchDown(7, p.x, p.y);
}

enum class Screen { Logo, Menu, StoryPage, Bonus };

TEST(QuitDialog, TheFirstBackPressSilencesTheAppAndShowsTheDialogOnTop) {
    for (Screen screen : {Screen::Logo, Screen::Menu, Screen::StoryPage, Screen::Bonus}) {
        // Sounds of 60 seconds cannot end by themselves during the test, so no "end" event can
        // slip into the exact list of sounds compared below.
        ShellApp app({.language = "es", .soundMs = 60000});
        if (screen != Screen::Logo)
            app.toMenu();
        if (screen == Screen::StoryPage)
            app.tap("mainMenuClip.Histoire002");
        if (screen == Screen::Bonus)
            app.tap("mainMenuClip.Bonus");
        const int at = static_cast<int>(screen);
        const auto before = app.mark();
        EXPECT_TRUE(app.runtime().keyDown(rt::Key::Back)) << "screen " << at;
        // The order matters as much as the content: a stop that came after the start would cut off
        // the quit sound as well.
        EXPECT_EQ(app.soundsSince(before), (std::vector<std::string>{"stopall", "start quit"}))
            << "screen " << at;
        EXPECT_TRUE(app.root().quitClick);
        EXPECT_EQ(app.root().quitClip, nullptr) << "the dialog cannot be there before it loads";
        app.frames(1);
        auto dialog = app.root().quitClip;
        ASSERT_NE(dialog, nullptr) << "screen " << at;
        auto& stage = app.runtime().stage();
        ASSERT_EQ(stage.numChildren(), 2) << "the stage should hold the root and the dialog only";
        // The last child of the stage is drawn above the others, so being last is what "on top"
        // means here.
        EXPECT_EQ(stage.children().back().get(), dialog.get()) << "the dialog must be on top";
        auto& quit = dynamic_cast<shell::quit_1&>(dialog->child("quit"));
        EXPECT_EQ(quit.langueCourante, "es");
        for (std::string_view suffix : shell::languageSuffixes)
            EXPECT_EQ(quit.child("texte" + std::string(suffix)).visible(), suffix == "ES")
                << "screen " << at << ", texte" << suffix;
        EXPECT_FALSE(app.runtime().exited());
    }
}

TEST(QuitDialog, BackDuringTheLogoLetsTheMenuArriveBeneathTheDialog) {
    ShellApp app;
    // Ten frames is well inside the logo, which still holds the root on frame 1 after 55 frames.
    app.frames(10);
    openDialog(app);
    const auto before = app.mark();
    // The dialog stays open while these frames run, so this shows that the logo and the root carry
    // on beneath it. The mark above was taken after the press, which keeps the quit sound out of
    // the count.
    app.toMenu();
    EXPECT_EQ(app.startsOf("jingle", before), 1) << "the logo's end still starts the jingle";
    EXPECT_EQ(app.runtime().stage().children().back().get(), app.root().quitClip.get())
        << "the menu must be built beneath the dialog";
}

TEST(QuitDialog, NoClosesTheDialogSilentlyAndRearmsTheFirstPress) {
    ShellApp app({.soundMs = 60000});
    app.toMenu();
    app.tap("mainMenuClip.Histoire001");
    openDialog(app);
    // This copy of the pointer keeps the closed dialog alive after the root lets go of it. The
    // checks below still read its parts, and the last comparison needs its address not to be
    // reused by the second dialog.
    auto dialog = app.root().quitClip;
    auto& non = dialogPart(app, "non");
    const auto before = app.mark();
    fingerDownOn(app, dialogPart(app, "ACTnon"));
    EXPECT_EQ(app.soundsSince(before), std::vector<std::string>{"stopall"})
        << "no must stop every sound, the quit sound too";
    EXPECT_EQ(app.root().quitClip, nullptr);
    EXPECT_FALSE(app.root().quitClick);
    EXPECT_FALSE(dialog->onStage()) << "the dialog must leave the stage";
    // The finger lifts where it went down, although the button has left the stage by then. That
    // completes the tap, the moment at which a leftover reaction would move "non" off frame 1 or
    // play the tab sound.
    rt::Point p = app.centreOf(dialog->child("quit.ACTnon"));
    app.runtime().touchUp(7, p.x, p.y);
    EXPECT_EQ(non.currentFrame(), 1) << "the dialog's own tap reaction must not run";
    EXPECT_EQ(app.startsOf("onglets", before), 0);
    EXPECT_EQ(app.root().currentLabel(), "histoire001") << "the screen beneath stays as it was";
    EXPECT_EQ(app.runtime().stage().numChildren(), 1);

    // This press works as a first press only because no has cleared quitClick; with the flag still
    // set it would end the app instead of building a dialog.
    openDialog(app);
    EXPECT_NE(app.root().quitClip, dialog) << "every first press builds a new dialog";
    EXPECT_FALSE(app.runtime().exited());
}

TEST(QuitDialog, AHotspotWhoseSoundTheBackKeyCutStaysHiddenAfterNo) {
    // The pass without the back key is the control: it proves that the hotspot does come back when
    // its sound ends undisturbed, so the second pass can blame the cut sound alone.
    for (bool pressBack : {false, true}) {
        ShellApp app({.soundMs = 2000});
        app.toMenu();
        app.tap("mainMenuClip.Histoire001");
        auto& door = app.clip("histoire001Clip.page01_61.ACTportePage01");
        app.tap("histoire001Clip.page01_61.ACTportePage01");
        ASSERT_FALSE(door.visible()) << "the door hotspot hides while its sound plays";
        if (pressBack) {
            openDialog(app);
            fingerDownOn(app, dialogPart(app, "ACTnon"));
            ASSERT_EQ(app.root().quitClip, nullptr);
        }
        // At 30 frames a second this is four seconds, twice the length of the sound, so an end
        // that was going to be reported would have arrived by now.
        app.frames(120);
        EXPECT_EQ(door.visible(), !pressBack)
            << (pressBack ? "the cut sound never ends, so the hotspot must stay hidden after no"
                          : "the door hotspot must show again when its sound ends");
    }
}

TEST(QuitDialog, YesEndsTheAppOnTheFingerDown) {
    ShellApp app;
    app.toMenu();
    openDialog(app);
    // No touchUp follows, so the exit must come from the down itself. It must also be the last
    // line of the whole trace: nothing may be logged after it.
    fingerDownOn(app, dialogPart(app, "ACToui"));
    EXPECT_TRUE(app.runtime().exited());
    EXPECT_EQ(app.linesSince(0).back(), "exit");
}

TEST(QuitDialog, AnyLaterBackPressEndsTheApp) {
    struct Case {
        const char* when;
        int framesBetween;
    };
    // With 0 frames the second press arrives while quitClip is still null, so the decision to exit
    // has to rest on the earlier press and not on the dialog being there. With 3 frames the dialog
    // is on the stage.
    for (const Case& c :
         {Case{"before the file has loaded", 0}, Case{"while the dialog shows", 3}}) {
        ShellApp app;
        app.toMenu();
        app.runtime().keyDown(rt::Key::Back);
        app.frames(c.framesBetween);
        EXPECT_FALSE(app.runtime().exited()) << c.when;
        app.runtime().keyDown(rt::Key::Back);
        EXPECT_TRUE(app.runtime().exited()) << "a second back press " << c.when;
        EXPECT_EQ(app.linesSince(0).back(), "exit") << c.when;
    }
}

TEST(QuitDialog, OtherKeysAreIgnored) {
    ShellApp app;
    app.toMenu();
    const auto before = app.mark();
    // A false result means that the key was not cancelled, unlike the back key, for which keyDown
    // returns true.
    EXPECT_FALSE(app.runtime().keyDown(rt::Key::Other, 65));
    app.frames(1);
    EXPECT_FALSE(app.root().quitClick);
    EXPECT_EQ(app.root().quitClip, nullptr);
    EXPECT_TRUE(app.soundsSince(before).empty());
}

TEST(QuitDialog, TouchesOnTheDialogGiveNoFeedbackAndReachNothingBeneath) {
    ShellApp app;
    app.toMenu();
    openDialog(app);
    // The pad is put at rest first, so that any feedback started by the taps below shows up as a
    // frame other than 1.
    app.clip("touchPad").gotoAndStop(1);
    app.tap("mainMenuClip.Histoire003"); // under the dialog's background
    EXPECT_EQ(app.root().currentLabel(), "mainMenu");
    EXPECT_EQ(app.clip("touchPad").currentFrame(), 1) << "a touch on the dialog gave tap feedback";
    app.tapObject(dialogPart(app, "ACTecureuil"));
    EXPECT_EQ(app.clip("touchPad").currentFrame(), 1);
}

// An assets folder holding the real main scene and a quit dialog file of the test's choosing.
std::filesystem::path assetsWithQuitFile(const std::string& name, const char* content) {
    auto dir = std::filesystem::temp_directory_path() / ("pb-shell-quit-" + name);
    // A folder left by an earlier run must go first, because creating a symlink over an existing
    // one throws.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path real = PB_ASSETS_DIR;
    std::filesystem::create_symlink(real / "main.json", dir / "main.json");
    std::filesystem::create_directory_symlink(real / "scenes", dir / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // any runtime reads the file. An empty string would still create a file; only null leaves it
    // out.
    if (content)
        std::ofstream(dir / "quit-30fps.json") << content;
    return dir;
}

TEST(QuitDialog, AnUnusableDialogFileShowsNothingAndTheNextPressEndsTheApp) {
    struct Case {
        const char* name;
        const char* content; // null: no file
        int stageChildren;   // a file that never loads leaves its empty container
    };
    // The first two cases end with two children, the root and an empty container. The third file
    // is valid JSON and loads, but has none of the dialog's parts, so its content is taken off
    // again and only the root remains.
    const Case cases[] = {
        {"missing", nullptr, 2},
        {"broken", "{ \"format\": 1, \"root\": \"quit_root\",\n  \"symbols\": { oops } }\n", 2},
        {"buttonless",
         "{ \"format\": 1, \"root\": \"quit_root\",\n"
         "  \"symbols\": { \"quit_root\": { \"art\": { \"w\": 10, \"h\": 10 } } } }\n",
         1},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.assetsDir = assetsWithQuitFile(c.name, c.content);
        ShellApp app(options);
        app.toMenu();
        EXPECT_TRUE(app.runtime().keyDown(rt::Key::Back)) << c.name;
        app.frames(5);
        EXPECT_EQ(app.root().quitClip, nullptr) << c.name;
        // The flag stays set although nothing is shown, and that is why the next press ends the
        // app instead of trying to load the file again.
        EXPECT_TRUE(app.root().quitClick) << c.name;
        EXPECT_EQ(app.runtime().stage().numChildren(), c.stageChildren)
            << c.name << ": what stays on the stage";
        EXPECT_FALSE(app.runtime().exited()) << c.name;
        bool named = false;
        for (const auto& line : app.log().debugLines)
            named = named || line.find("quit-30fps") != std::string::npos;
        EXPECT_TRUE(named) << c.name << ": no debug line names the dialog file";
        app.runtime().keyDown(rt::Key::Back);
        EXPECT_TRUE(app.runtime().exited()) << c.name;
    }
}

} // namespace
