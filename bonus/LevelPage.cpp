// The memory level page: set-up, success check and delay end, reset and level buttons.
#include "bonus/LevelPage.h"

#include "audio/soundZorviV05.h"
#include "bonus/MemoryBoard.h"
#include "pages/Success.h"
#include "runtime/EchoText.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"
#include "shell/LanguageSelection.h"

#include <string>
#include <string_view>

namespace bonus {

namespace {
// The level a button `go01` .. `go06` leads to.
int levelOfButton(const rt::DisplayObject& button) {
    // Takes the digit at the end of the name, so "go03" gives 3. The name must not be empty, and a
    // level needs to fit in one digit.
    return button.name().back() - '0';
}

std::string goButtonName(int level) {
    return "go0" + std::to_string(level);
}
} // namespace

// Keeps a reference, so the row has to outlive the page.
LevelPage::LevelPage(const LevelPageRow& row) : row_(row) {}

void LevelPage::construct() {
    addFrameScript(1, &LevelPage::frame1);
}

void LevelPage::frame1() {
    if (row_.stopsOwnTimeline)
        stop();
    // Comes before the score, the delay and the subscriptions, so a scene with the wrong board
    // fails before shared state is touched.
    requireOwnBoard();
    rt::Runtime::current().setTouchPointMode();
    // Only creates the timer; checkScore starts it once the target is reached.
    successDelay() = pages::createSuccessDelay(successDelayMs);
    // The score belongs to the board class and outlives a page. Without this, a level won earlier
    // would count as won on the first frame of the new page.
    row_.board->clearScore();
    // With a parent that is not a clip, screen_ stays empty and the reset and level buttons change
    // no frame.
    auto* screen = dynamic_cast<rt::Clip*>(parent());
    if (screen) {
        screen_ = screen->sharedAs<rt::Clip>();
        sendTextsTo(*screen, 1);
    }
    subscribe(rt::EventType::EnterFrame, this, successCheck());
    child(row_.resetButton).subscribe(rt::EventType::TouchTap, this, &LevelPage::onTapReset);
    for (int level : row_.levelButtons) {
        rt::Clip& button = child(goButtonName(level));
        if (row_.clickOn03And05 && (level == 3 || level == 5))
            button.subscribe(rt::EventType::Click, this, &LevelPage::onClickLevelButton);
        else
            button.subscribe(rt::EventType::TouchTap, this, &LevelPage::onTapLevelButton);
    }
}

void LevelPage::requireOwnBoard() const {
    // A page whose art holds another class's board (or none) could never be won.
    for (const auto& c : children())
        if (auto* board = dynamic_cast<const MemoryBoard*>(c.get()))
            if (&board->classStatics() == row_.board)
                return;
    const rt::SourcePlace& place = symbol().place;
    throw rt::SceneError(place.file, place.line,
                         "level page " + rt::inQuotes(symbolName()) +
                             " must place a board of class \"" + row_.boardClass + "\"");
}

// Returns a reference so that frame1 can store the new timer through it. A name that matches none
// of the three falls to timerStarWin01, and delayEnd has to choose in the same way.
std::shared_ptr<rt::Timer>& LevelPage::successDelay() {
    const std::string_view field = row_.delayField;
    if (field == "timerStarWin011")
        return timerStarWin011;
    if (field == "timerStarWin02")
        return timerStarWin02;
    if (field == "timerStarWin022")
        return timerStarWin022;
    return timerStarWin01;
}

// Subscribing and unsubscribing both ask here for the handler; since the row is constant, they
// name the same one.
LevelPage::Handler LevelPage::successCheck() const {
    if (row_.level == 2)
        return &LevelPage::OnEnterFrameFinishPage02;
    if (row_.level == 3)
        return &LevelPage::OnEnterFrameFinishPage03;
    return &LevelPage::OnEnterFrameFinishPage01;
}

LevelPage::Handler LevelPage::delayEnd() const {
    const std::string_view field = row_.delayField;
    if (field == "timerStarWin011")
        return &LevelPage::timerStarWin011Complete;
    if (field == "timerStarWin02")
        return &LevelPage::timerStarWin02Complete;
    if (field == "timerStarWin022")
        return &LevelPage::timerStarWin022Complete;
    return &LevelPage::timerStarWin01Complete;
}

void LevelPage::OnEnterFrameFinishPage01(rt::Event&) {
    checkScore();
}

void LevelPage::OnEnterFrameFinishPage02(rt::Event&) {
    checkScore();
}

void LevelPage::OnEnterFrameFinishPage03(rt::Event&) {
    checkScore();
}

void LevelPage::checkScore() {
    if (row_.board->score < row_.target)
        return;
    rt::Runtime::current().debug("bravo");
    // Taken before the delay starts, because the weak pointer alone would not keep the screen
    // alive once the root drops it.
    screenDuringDelay_ = screen_.lock();
    pages::startSuccessDelay(*successDelay(), this, delayEnd());
    // The score stays at the target after a win, so a check left subscribed would start the delay
    // again on the next frame.
    unsubscribe(rt::EventType::EnterFrame, this, successCheck());
}

void LevelPage::timerStarWin01Complete(rt::Event&) {
    rewardIfStillShown();
}

void LevelPage::timerStarWin011Complete(rt::Event&) {
    rewardIfStillShown();
}

void LevelPage::timerStarWin02Complete(rt::Event&) {
    rewardIfStillShown();
}

void LevelPage::timerStarWin022Complete(rt::Event&) {
    rewardIfStillShown();
}

void LevelPage::rewardIfStillShown() {
    // Copied to a local before the member is released; in the other order the screen could be
    // destroyed while the reward still needs it.
    const std::shared_ptr<rt::Clip> screen = screenStoodOn();
    screenDuringDelay_.reset();
    // Replaced by a reset or a level button in the meantime: the reward belongs to no one.
    if (!screen)
        return;
    // Frame 2 lasts until another page is set up, whose frame1 sends the texts back to frame 1.
    sendTextsTo(*screen, 2);
    pages::playStarBursts(*this);
    pages::playSuccessSound(pages::SuccessSound::starWin);
}

void LevelPage::onTapReset(rt::TouchEvent&) {
    auto& runtime = rt::Runtime::current();
    runtime.debug("reload");
    runtime.debug("score est de " + std::to_string(row_.board->score));
    // Clearing also changes the count that the board noted for a running match pause, so a pair
    // still waiting then adds no point.
    row_.board->clearScore();
    // The twin frame holds the same level with another board class, so the jump brings a fresh
    // deal.
    if (auto screen = screenStoodOn())
        screen->gotoAndStop(row_.resetFrame);
    soundZorviV05::playonglets();
}

void LevelPage::onTapLevelButton(rt::TouchEvent& e) {
    goToLevel(e.currentTarget);
}

void LevelPage::onClickLevelButton(rt::PointerEvent& e) {
    goToLevel(e.currentTarget);
}

void LevelPage::goToLevel(const rt::DisplayObject* button) {
    soundZorviV05::playonglets();
    if (!button)
        return;
    // For "go03" the level is 3 and the frame is 2 * 3 - 1 = 5, the first of that level's two
    // pages.
    if (auto screen = screenStoodOn())
        screen->gotoAndStop(firstFrameOfLevel(levelOfButton(*button)));
}

void LevelPage::sendTextsTo(rt::Clip& screen, int frame) const {
    // On the screen's first build the texts, drawn above the pages, are built after this page;
    // they start on frame 1 then anyway.
    for (std::string_view suffix : shell::languageSuffixes)
        if (rt::Clip* text = screen.findClip("texte" + std::string(suffix)))
            text->gotoAndStop(frame);
}

// A successful lock is not enough: during the delay the page itself keeps the screen alive, even
// after another page has replaced it. Hence the comparison with the parent.
std::shared_ptr<rt::Clip> LevelPage::screenStoodOn() const {
    auto screen = screen_.lock();
    if (!screen || parent() != screen.get())
        return nullptr;
    return screen;
}

} // namespace bonus
