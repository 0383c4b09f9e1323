// Allocation of small touch point ids to device fingers.
#include "TouchIds.h"

#include <set>

namespace frontend {

int TouchIds::down(std::int64_t device, std::int64_t finger) {
    auto key = std::make_pair(device, finger);
    if (auto it = live_.find(key); it != live_.end())
        return it->second;
    // The map is ordered by device and finger, not by id, so the ids in use are collected before
    // looking for a gap.
    std::set<int> used;
    for (const auto& [k, id] : live_)
        used.insert(id);
    // With 1 and 3 taken, the search stops at 2; a lifted finger's id is therefore handed out
    // again.
    int id = 1;
    while (used.count(id))
        ++id;
    live_.emplace(key, id);
    return id;
}

std::optional<int> TouchIds::find(std::int64_t device, std::int64_t finger) const {
    auto it = live_.find({device, finger});
    if (it == live_.end())
        return std::nullopt;
    return it->second;
}

std::optional<int> TouchIds::up(std::int64_t device, std::int64_t finger) {
    auto it = live_.find({device, finger});
    if (it == live_.end())
        return std::nullopt;
    // The id is copied out first, because erasing the entry invalidates the iterator.
    int id = it->second;
    live_.erase(it);
    return id;
}

} // namespace frontend
