// Building clips from symbols and moving them between frames: keep, remove, build, scripts.
#include "TimelineState.h"

#include "ClassRegistry.h"
#include "EchoText.h"
#include "Runtime.h"
#include "RuntimeState.h"
#include "TimelineIndex.h"

#include <stdexcept>
#include <string>

namespace rt {

namespace {

std::string describe(const Clip& clip) {
    std::string path = clip.path();
    return "clip " + inQuotes(path.empty() ? std::string("(unnamed)") : path, echoPathLimit) +
           " (symbol " + inQuotes(clip.symbolName()) + ")";
}

} // namespace

std::shared_ptr<Clip> TimelineBuilder::create(const std::shared_ptr<const SceneData>& scene,
                                              const std::string& symbolName) {
    auto found = scene->symbols.find(symbolName);
    if (found == scene->symbols.end() || !found->second)
        throw std::runtime_error(echo(scene->file, echoPathLimit) + ": no symbol " +
                                 inQuotes(symbolName));
    const auto& symbol = found->second;
    std::shared_ptr<Clip> clip;
    if (!symbol->className.empty()) {
        auto& registry = ClassRegistry::instance();
        if (!registry.has(symbol->className))
            throw std::runtime_error(echo(scene->file, echoPathLimit) + ": symbol " +
                                     inQuotes(symbolName) + " is bound to the class " +
                                     inQuotes(symbol->className) +
                                     ", which the app did not register");
        clip = registry.create(symbol->className);
        if (!clip)
            throw std::runtime_error(echo(scene->file, echoPathLimit) + ": the class " +
                                     inQuotes(symbol->className) + " of symbol " +
                                     inQuotes(symbolName) + " made no clip");
    } else {
        clip = std::make_shared<Clip>();
    }
    clip->symbol_ = symbol;
    clip->timeline_->scene = scene;
    clip->currentFrame_ = 1;
    clip->setPlaying(symbol->autoplay && symbol->frameCount > 1);
    return clip;
}

std::shared_ptr<Clip> TimelineBuilder::build(const std::shared_ptr<const SceneData>& scene,
                                             const std::string& symbolName) {
    auto clip = create(scene, symbolName);
    finish(*clip);
    return clip;
}

void TimelineBuilder::finish(Clip& clip) {
    auto hold = clip.weak_from_this().lock();
    const auto& placements = clip.symbol().children;
    const std::uint64_t start = clip.timeline_->gotoCount;
    for (std::uint32_t i = 0; i < placements.size(); ++i) {
        if (!standsOn(placements[i], 1))
            continue;
        buildPlacement(clip, i, clip.numChildren());
        if (clip.timeline_->gotoCount != start)
            break; // a child's script moved this clip on: that frame's build took over
    }
    if (clip.timeline_->gotoCount == start)
        clip.timeline_->settled = true;
    clip.construct();
    if (clip.timeline_->gotoCount == start && clip.currentFrame_ == 1)
        runScripts(clip, 1);
}

// Frames count from 1 up to and including totalFrames().
void TimelineBuilder::checkFrame(const Clip& clip, int frame) {
    if (frame < 1 || frame > clip.totalFrames())
        throw std::runtime_error(describe(clip) + " has no frame " + std::to_string(frame) +
                                 " (it has " + std::to_string(clip.totalFrames()) + ")");
}

int TimelineBuilder::frameOf(const Clip& clip, std::string_view label) {
    auto it = clip.symbol().labels.find(std::string(label));
    if (it == clip.symbol().labels.end())
        throw std::runtime_error(describe(clip) + " has no label " + inQuotes(label));
    return it->second;
}

void TimelineBuilder::gotoFrame(Clip& clip, int frame) {
    checkFrame(clip, frame);
    if (frame == clip.currentFrame_)
        return;
    auto hold = clip.weak_from_this().lock();
    auto& state = *clip.timeline_;
    const int from = clip.currentFrame_;
    const bool settled = state.settled;
    state.settled = false;
    const Box* artBefore = clip.art();
    clip.currentFrame_ = frame;
    clip.invalidateBounds(); // the frame's art may differ
    // The frame shows in the clip's art (its box, and the frame number in its caption); a clip
    // without art looks the same on every frame, but for children that come and go, which
    // count themselves.
    if (artBefore || clip.art())
        DisplayObject::markChanged();
    const std::uint64_t mine = ++state.gotoCount;
    if (clip.symbol().traced && Runtime::exists()) {
        std::string label = clip.currentLabel();
        Runtime::current().trace("frame " + clip.path() + " " + std::to_string(frame) + " " +
                                 (label.empty() ? "-" : label));
    }

    // From a settled state only the placements that start or end between the two frames are
    // read, and none when no placement does; otherwise (a goto made while a build was under
    // way) all of them.
    if (settled) {
        if (!state.run.holds(from))
            state.run = frameRunOf(clip.symbol(), from);
        if (state.run.holds(frame)) {
            state.settled = true;
            runScripts(clip, frame);
            return;
        }
    }
    Placements leavingPlacements, entering;
    if (settled) {
        framesChange(clip.symbol(), from, frame, leavingPlacements, entering);
    } else {
        const auto& placements = clip.symbol().children;
        const auto& built = state.built;
        for (std::uint32_t i = 0, b = 0; i < placements.size(); ++i) {
            while (b < built.size() && built[b].placement < i)
                ++b;
            if (standsOn(placements[i], frame) && (b == built.size() || built[b].placement != i))
                entering.push_back(i);
        }
    }
    auto leaving = takeLeaving(clip, settled ? &leavingPlacements : nullptr);
    removeLeaving(clip, leaving);
    if (Runtime::exists() && Runtime::current().state()->callDepth > 0) {
        auto& graveyard = Runtime::current().state()->graveyard;
        for (auto& c : leaving)
            graveyard.push_back(std::move(c));
    }
    leaving.clear();
    if (state.gotoCount != mine)
        return; // a stage hook of a child that left moved this clip on
    if (!buildEntering(clip, entering, mine))
        return; // a script of a new child moved this clip on
    state.settled = true;
    runScripts(clip, frame);
}

// Runs the frame's action first and its class script second, the latter only if the clip is still
// on the frame and hasn't moved meanwhile.
void TimelineBuilder::runScripts(Clip& clip, int frame) {
    auto hold = clip.weak_from_this().lock();
    const std::uint64_t mine = clip.timeline_->gotoCount;
    auto action = clip.symbol().actions.find(frame);
    if (action != clip.symbol().actions.end()) {
        const FrameAction& a = action->second;
        switch (a.kind) {
        case FrameAction::Kind::Stop:
            clip.stop();
            break;
        case FrameAction::Kind::GotoAndPlay:
            // An empty label means the action names its target by number; when both are set, the
            // label wins.
            if (a.label.empty())
                clip.gotoAndPlay(a.frame);
            else
                clip.gotoAndPlay(a.label);
            break;
        case FrameAction::Kind::GotoAndStop:
            if (a.label.empty())
                clip.gotoAndStop(a.frame);
            else
                clip.gotoAndStop(a.label);
            break;
        }
    }
    // An action that left the frame: the frame is no longer shown, so its class script waits
    // for its next showing.
    if (clip.timeline_->gotoCount != mine || clip.currentFrame_ != frame)
        return;
    auto script = clip.scripts_.find(frame);
    if (script == clip.scripts_.end() || !script->second)
        return;
    auto run = script->second; // the script may replace itself
    run();
}

// The returned clip has already built its first children and run its first scripts; an unknown
// root symbol throws.
std::shared_ptr<Clip> buildRootClip(const std::shared_ptr<const SceneData>& scene) {
    return TimelineBuilder::build(scene, scene->rootSymbol);
}

} // namespace rt
