// Second scenes loaded at run time: completion at the start of the next displayed frame.
#include "RuntimeState.h"
#include "TimelineState.h"

#include <algorithm>
#include <new>

namespace rt {

std::shared_ptr<Loader> Loader::create() {
    return std::make_shared<Loader>();
}

void Loader::load(SceneData scene) {
    // The entry shares ownership of the loader, so one that nothing else refers to still lives
    // until its load completes. shared_from_this() needs the loader to be held by a shared_ptr
    // already.
    auto& pending = Runtime::current().state()->pendingLoads;
    auto self = std::static_pointer_cast<Loader>(shared_from_this());
    // A second load before the first completed replaces it.
    std::erase_if(pending, [&](const PendingLoad& p) { return p.loader == self; });
    pending.push_back({self, std::make_shared<const SceneData>(std::move(scene))});
}

void Runtime::Impl::completeLoads(Runtime& runtime) {
    auto& state = *runtime.state();
    if (state.pendingLoads.empty())
        return;
    auto loads = std::move(state.pendingLoads);
    state.pendingLoads.clear();
    for (auto& load : loads) {
        Loader& loader = *load.loader;
        std::shared_ptr<Clip> root;
        try {
            root = TimelineBuilder::create(load.scene, load.scene->rootSymbol);
        } catch (const std::bad_alloc&) {
            throw; // no fault of the file: the run cannot go on
        } catch (const std::exception& e) {
            runtime.debug(std::string("load failed: ") + e.what());
            continue;
        }
        if (loader.content_)
            loader.removeChild(*loader.content_);
        root->setName(load.scene->rootSymbol);
        loader.addChild(root);
        state.loadedScenes.push_back(load.scene);
        TimelineBuilder::finish(*root);
        loader.content_ = root;
        Event e;
        e.type = EventType::Complete;
        loader.dispatch(e);
    }
}

} // namespace rt
