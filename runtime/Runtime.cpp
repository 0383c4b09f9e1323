// The runtime's life, its services (random numbers, debug lines, trace, exit) and its start.
#include "Runtime.h"

#include "EchoText.h"
#include "RuntimeState.h"
#include "TimelineState.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {

// Not owned. The constructor sets it as its last step and the destructor clears it as its last
// step, so at most one runtime is ever registered here.
Runtime* currentRuntime = nullptr;

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest event there. With (time 500, order 1), (500, 2) and (400, 3), the third comes out
// first, then order 1, then order 2.
bool later(const DueEvent& a, const DueEvent& b) {
    return a.timeUs != b.timeUs ? a.timeUs > b.timeUs : a.order > b.order;
}

} // namespace

void Runtime::Impl::schedule(std::int64_t timeUs, DueEvent::Kind kind,
                             std::shared_ptr<Object> object, std::uint64_t generation) {
    due.push_back({timeUs, ++dueOrder, kind, std::move(object), generation});
    std::push_heap(due.begin(), due.end(), later);
}

// Peeks at the heap's front without removing it; an empty queue gives nullopt rather than a time.
std::optional<std::int64_t> Runtime::Impl::nextDueUs() const {
    if (due.empty())
        return std::nullopt;
    return due.front().timeUs;
}

// The queue must not be empty. pop_heap moves the earliest event to the back and needs the same
// comparison as the push, or the order breaks.
DueEvent Runtime::Impl::popDue() {
    std::pop_heap(due.begin(), due.end(), later);
    DueEvent e = std::move(due.back());
    due.pop_back();
    return e;
}

Runtime::Runtime(RuntimeOptions options)
    : impl_(std::make_unique<Impl>()), options_(std::move(options)),
      stage_(std::make_shared<Stage>()), application_(std::make_shared<EventSource>()) {
    // Both checks throw before currentRuntime is assigned. No destructor runs for a constructor
    // that threw, so a registration made earlier would be left dangling.
    if (currentRuntime)
        throw std::logic_error("a second runtime was created while one is running");
    if (!options_.audio)
        throw std::invalid_argument("the runtime needs an audio backend");
    impl_->random.seed(options_.seed);
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Subscriptions hold their owners: drop them all so that no cycle outlives the runtime.
    auto ticks = std::move(impl_->ticks);
    // The entries now sit in the local container, so whatever their destruction sets off finds the
    // member already empty instead of half cleared.
    impl_->ticks.clear();
    ticks.clear();
    impl_->due.clear();
    impl_->playing.clear();
    impl_->pendingLoads.clear();
    impl_->drags.clear();
    impl_->fingers.clear();
    impl_->pointerDownPath.clear();
    impl_->advancing.clear();
    impl_->graveyard.clear();
    clearAllSubscriptions();
    impl_->root.reset();
    stage_.reset();
    application_.reset();
    // Catches subscriptions still present after the root, stage and application have been
    // released. The runtime stays registered until the next line, so current() still works for
    // code that runs during this teardown.
    clearAllSubscriptions();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime)
        throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::start(SceneData scene) {
    auto data = std::make_shared<const SceneData>(std::move(scene));
    impl_->scene = data;
    stage_->width_ = data->stageWidth;
    stage_->height_ = data->stageHeight;
    DisplayObject::markChanged(); // the picture's size
    // A rate of zero or below falls back to 30 frames per second.
    stage_->frameRate_ = data->frameRate > 0 ? data->frameRate : 30;
    {
        // The guard's block closes before deliverLater runs, as in the input calls.
        CallGuard guard(*impl_);
        auto root = TimelineBuilder::create(data, data->rootSymbol);
        root->setName(data->rootSymbol);
        // Stored before finish, so root() already answers for code that finish runs.
        impl_->root = root;
        stage_->addChild(root);
        TimelineBuilder::finish(*root);
    }
    deliverLater();
}

Clip& Runtime::root() const {
    if (!impl_->root)
        throw std::logic_error("the runtime has not been started");
    return *impl_->root;
}

const SceneData& Runtime::scene() const {
    if (!impl_->scene)
        throw std::logic_error("the runtime has not been started");
    return *impl_->scene;
}

bool Runtime::keyDown(Key key, int keyCode) {
    KeyEvent e;
    e.type = EventType::KeyDown;
    e.key = key;
    e.keyCode = keyCode;
    {
        CallGuard guard(*impl_);
        application_->dispatch(e);
    }
    // Read only after the handlers have run: a handler that sets defaultPrevented on this event
    // keeps the app going.
    if (key == Key::Back && !e.defaultPrevented)
        exitApp();
    deliverLater();
    return e.defaultPrevented;
}

void Runtime::deactivate() {
    Event e;
    e.type = EventType::Deactivate;
    {
        CallGuard guard(*impl_);
        application_->dispatch(e);
    }
    deliverLater();
}

double Runtime::random() {
    // 53 random bits over 2^53: every double in [0, 1) on a uniform grid, never 1.
    return static_cast<double>(impl_->random() >> 11) * 0x1.0p-53;
}

void Runtime::debug(std::string_view line) {
    if (!options_.debug || !options_.trace)
        return;
    if (isOneLine(line))
        options_.trace->debugLine(nowMs(), line);
    else
        options_.trace->debugLine(nowMs(), oneLine(line));
}

void Runtime::exitApp() {
    if (exited_)
        return;
    // Set before tracing, so repeated calls trace "exit" once. Nothing stops here; callers carry
    // on after the call.
    exited_ = true;
    trace("exit");
}

std::shared_ptr<Clip> Runtime::createClip(const std::string& symbolName) {
    // Null means "not in this scene" and lets the search continue, while an exception from
    // building the clip ends it.
    auto try_ = [&](const std::shared_ptr<const SceneData>& scene) -> std::shared_ptr<Clip> {
        if (!scene || !scene->symbol(symbolName))
            return nullptr;
        auto clip = TimelineBuilder::create(scene, symbolName);
        TimelineBuilder::finish(*clip);
        return clip;
    };
    if (auto c = try_(impl_->scene))
        return c;
    // The main scene wins over loaded ones, and among those the most recently completed load wins
    // when several hold the same symbol name.
    for (auto it = impl_->loadedScenes.rbegin(); it != impl_->loadedScenes.rend(); ++it)
        if (auto c = try_(*it))
            return c;
    throw std::runtime_error("createClip: no symbol " + inQuotes(symbolName) +
                             " in the loaded scenes");
}

std::filesystem::path Runtime::resolveAsset(const std::string& relativePath) const {
    std::filesystem::path p(relativePath);
    // An absolute path bypasses the assets folder. Existence is not checked, which lets
    // Loader::load try a name first as given and then with ".json".
    return p.is_absolute() ? p : options_.assetsDir / p;
}

// Every trace line passes here: whatever text a field holds (a name, a label, a sound's path
// from code), the line stays one line, and a line that needs no escape is handed on as it is.
void Runtime::trace(std::string_view line) {
    if (!options_.trace)
        return;
    if (isOneLine(line))
        options_.trace->traceLine(nowMs(), line);
    else
        options_.trace->traceLine(nowMs(), oneLine(line));
}

} // namespace rt
