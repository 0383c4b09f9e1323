// A clip's public timeline controls, labels, art and child look-up.
#include "Clip.h"

#include "EchoText.h"
#include "TimelineState.h"

#include <stdexcept>

namespace rt {

namespace {

// One shared empty symbol stands in from construction on, so the members below can read symbol_
// without a null check.
std::shared_ptr<const Symbol> emptySymbol() {
    static const auto symbol = std::make_shared<const Symbol>();
    return symbol;
}

} // namespace

Clip::Clip() : symbol_(emptySymbol()), timeline_(std::make_unique<TimelineState>()) {}

// Defaulted here because destroying what timeline_ owns needs the complete TimelineState type.
Clip::~Clip() = default;

const std::string& Clip::symbolName() const {
    return symbol_->name;
}

// A symbol with a frame count of 0 or less still counts as one frame, so frame 1 stays within
// range.
int Clip::totalFrames() const {
    return symbol_->frameCount < 1 ? 1 : symbol_->frameCount;
}

// The label in force: with labels at frames 1 and 10, frame 12 gives the second and frame 9 the
// first. Empty before the first label.
std::string Clip::currentLabel() const {
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (const auto& [label, frame] : symbol_->labels)
        if (frame <= currentFrame_ && frame > bestFrame) {
            best = &label;
            bestFrame = frame;
        }
    return best ? *best : std::string();
}

// Exact match only: one frame past a label this is empty, while currentLabel() still gives that
// label.
std::string Clip::currentFrameLabel() const {
    for (const auto& [label, frame] : symbol_->labels)
        if (frame == currentFrame_)
            return label;
    return {};
}

void Clip::play() {
    setPlaying(true);
}
void Clip::stop() {
    setPlaying(false);
}

// playing_ records the request even for a one-frame clip; only the advancing is withheld.
void Clip::setPlaying(bool playing) {
    playing_ = playing;
    setAdvancingClip(playing && totalFrames() > 1); // one-frame clips never re-enter
}

void Clip::gotoAndStop(int frame) {
    // Checked before any state changes, so a throw here leaves the clip playing or stopped as it
    // was.
    TimelineBuilder::checkFrame(*this, frame);
    setPlaying(false);
    TimelineBuilder::gotoFrame(*this, frame);
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(TimelineBuilder::frameOf(*this, label));
}

void Clip::gotoAndPlay(int frame) {
    TimelineBuilder::checkFrame(*this, frame);
    // Set before the jump, so a play() or stop() called during the jump has the last word.
    setPlaying(true);
    TimelineBuilder::gotoFrame(*this, frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(TimelineBuilder::frameOf(*this, label));
}

// Stops even on the last frame, where it stays without wrapping to 1.
void Clip::nextFrame() {
    setPlaying(false);
    if (currentFrame_ < totalFrames())
        TimelineBuilder::gotoFrame(*this, currentFrame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (currentFrame_ > 1)
        TimelineBuilder::gotoFrame(*this, currentFrame_ - 1);
}

// Null both for no object and for one that is not a Clip; child() throws for either.
Clip* Clip::findClip(std::string_view path) const {
    return dynamic_cast<Clip*>(find(path));
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* c = findClip(path))
        return *c;
    throw std::runtime_error("clip " + inQuotes(this->path(), echoPathLimit) + " (symbol " +
                             inQuotes(symbolName()) + ") has no child clip " +
                             inQuotes(path, echoPathLimit));
}

void Clip::throwWrongClass(std::string_view path, const char* className) const {
    throw std::runtime_error("child " + inQuotes(path, echoPathLimit) + " of clip " +
                             inQuotes(this->path(), echoPathLimit) + " (symbol " +
                             inQuotes(symbolName()) + ") is not of class " + className);
}

// Both ends of a span count. The pointer leads into the symbol's own list, so it must not outlive
// that symbol.
const Box* Clip::art() const {
    for (const auto& span : symbol_->art)
        if (span.firstFrame <= currentFrame_ && currentFrame_ <= span.lastFrame)
            return &span.box;
    return nullptr;
}

std::optional<Rect> Clip::ownBounds() const {
    return DisplayObject::ownBounds();
}

// One script per frame: a second one for the same frame replaces the first.
void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

} // namespace rt
