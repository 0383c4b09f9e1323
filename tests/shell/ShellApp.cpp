// The in-process app harness of the shell tests.
#include "ShellApp.h"

#include "app/PictureBook.h"

#include <gtest/gtest.h>

#include <sstream>

namespace shelltest {

// Statics are reset before the runtime starts, so values left by an earlier test cannot leak in.
// The runtime gets plain pointers to audio_ and log_, which therefore must outlive it; they are
// declared before runtime_ for that reason.
ShellApp::ShellApp(AppOptions options) {
    audio_.soundMs = options.soundMs;
    app::registerClasses();
    app::resetStatics();
    rt::RuntimeOptions ro;
    ro.assetsDir = options.assetsDir;
    ro.seed = options.seed;
    ro.languageCode = options.language;
    ro.debug = true;
    ro.audio = &audio_;
    ro.trace = &log_;
    runtime_ = std::make_unique<rt::Runtime>(ro);
    runtime_->start(options.assetsDir / options.scene);
}

ShellApp::~ShellApp() {
    // The runtime goes first, while the sound device, the trace and the statics still exist, and
    // the statics are cleared only once no clip can touch them.
    runtime_.reset();
    app::resetStatics();
}

shell::rootClip& ShellApp::root() {
    // A cast to a reference throws std::bad_cast when the scene's root is of another class, so a
    // wrong scene fails at once.
    return dynamic_cast<shell::rootClip&>(runtime_->root());
}

rt::Clip& ShellApp::clip(std::string_view pathFromRoot) {
    return root().child(pathFromRoot);
}

rt::Clip* ShellApp::findClip(std::string_view pathFromRoot) {
    return root().findClip(pathFromRoot);
}

void ShellApp::frames(int count) {
    for (int k = 0; k < count; ++k)
        runtime_->advanceTo(runtime_->nextFrameUs());
}

void ShellApp::runUntilRootLabel(std::string_view label) {
    // No frame runs if the root already shows the label.
    for (int k = 0; k < 300 && root().currentLabel() != label; ++k)
        frames(1);
    ASSERT_EQ(root().currentLabel(), label) << "the root never reached its label " << label;
}

rt::Point ShellApp::centreOf(const rt::DisplayObject& object) {
    auto box = object.bounds();
    EXPECT_TRUE(box.has_value()) << "\"" << object.path() << "\" has nothing to touch";
    // An object without a box fails the test and yields the point (0, 0). A box at x 100 with
    // width 40 gives x 120.
    if (!box)
        return {};
    return {box->x + box->width / 2, box->y + box->height / 2};
}

void ShellApp::fingerDown(std::string_view pathFromRoot, int finger) {
    rt::Point p = centreOf(clip(pathFromRoot));
    runtime_->touchDown(finger, p.x, p.y);
}

void ShellApp::fingerUp(std::string_view pathFromRoot, int finger) {
    rt::Point p = centreOf(clip(pathFromRoot));
    runtime_->touchUp(finger, p.x, p.y);
}

void ShellApp::tap(std::string_view pathFromRoot, int finger) {
    tapObject(clip(pathFromRoot), finger);
}

void ShellApp::tapAt(double x, double y, int finger) {
    runtime_->touchDown(finger, x, y);
    runtime_->touchUp(finger, x, y);
}

// The centre is taken once, before the down, so the up lands on the same point even if the press
// moves or removes the object. fingerDown and fingerUp each look it up afresh.
void ShellApp::tapObject(const rt::DisplayObject& object, int finger) {
    rt::Point p = centreOf(object);
    tapAt(p.x, p.y, finger);
}

std::vector<std::string> ShellApp::linesSince(std::size_t mark) const {
    std::vector<std::string> out;
    for (std::size_t k = mark; k < log_.lines.size(); ++k) {
        const std::string& line = log_.lines[k];
        // Cuts through the first space, so "1833 exit" becomes "exit". Without a space, find gives
        // npos, adding 1 wraps to 0 and the line stays whole.
        out.push_back(line.substr(line.find(' ') + 1));
    }
    return out;
}

std::vector<std::string> ShellApp::soundsSince(std::size_t mark) const {
    std::vector<std::string> out;
    for (const std::string& line : linesSince(mark)) {
        std::istringstream words(line);
        std::string kind, what, id, path;
        words >> kind >> what;
        if (kind != "sound")
            continue;
        if (what == "start") {
            // Reading stops at white space, so a sound's path must not contain any.
            words >> id >> path;
            out.push_back("start " + soundName(path));
        } else if (what == "stopall") {
            out.push_back("stopall");
        } else {
            words >> id;
            out.push_back(what + " " + id);
        }
    }
    return out;
}

int ShellApp::startsOf(std::string_view sound, std::size_t since) const {
    int count = 0;
    for (const std::string& s : soundsSince(since))
        count += s == "start " + std::string(sound);
    return count;
}

} // namespace shelltest
