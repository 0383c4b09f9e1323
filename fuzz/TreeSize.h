// Counting the objects of a display tree, for the fuzz target's bounds on work.
#pragma once

#include "runtime/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace fuzz {

// Objects in a tree, its top included (without recursion: trees may be 1000 deep).
inline std::int64_t treeSize(const rt::DisplayObject& top) {
    std::int64_t n = 0;
    std::vector<const rt::DisplayObject*> open{&top};
    while (!open.empty()) {
        const rt::DisplayObject* o = open.back();
        open.pop_back();
        ++n;
        for (const auto& c : o->children())
            open.push_back(c.get());
    }
    return n;
}

} // namespace fuzz
