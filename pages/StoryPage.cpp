// The shared first steps of a story page's set-up and its narration step.
#include "pages/StoryPage.h"

#include "runtime/Runtime.h"
#include "shell/LanguageSelection.h"

namespace pages {

// Runs the set-up steps that pages share and moves, shows or hides child clips by path, relying on
// child() to throw when a named clip is absent.
void StoryPage::beginSetUp(TouchPoints touchPoints) {
    stop();
    if (touchPoints == TouchPoints::beforeLanguage)
        rt::Runtime::current().setTouchPointMode();
    shell::selectLanguage(*this, "textePage" + pageNumber_, langueCourante);
    if (touchPoints == TouchPoints::afterLanguage)
        rt::Runtime::current().setTouchPointMode();
}

// Page "01" with suffix "FR" gives textePage01FR. A missing clip throws partway through, leaving
// the clips before it already moved.
void StoryPage::stepNarration(int frame) {
    for (std::string_view suffix : shell::languageSuffixes)
        child("textePage" + pageNumber_ + std::string(suffix)).gotoAndStop(frame);
}

rt::Clip& StoryPage::bubble() const {
    return child("bullePage" + pageNumber_);
}

void StoryPage::show(std::initializer_list<std::string_view> paths) const {
    for (auto path : paths)
        child(path).setVisible(true);
}

void StoryPage::hide(std::initializer_list<std::string_view> paths) const {
    for (auto path : paths)
        child(path).setVisible(false);
}

} // namespace pages
