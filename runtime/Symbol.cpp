// Look-ups in scene data.
#include "Symbol.h"

namespace rt {

const Symbol* SceneData::symbol(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second.get();
}

} // namespace rt
