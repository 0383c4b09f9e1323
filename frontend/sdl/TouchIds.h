// Small stable touch point ids (1, 2, ...) for the fingers that are down, whatever their device
// ids: the first finger down while none is down gets 1, the next the smallest free id.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace frontend {

class TouchIds {
public:
    // A finger that is already down keeps its id.
    int down(std::int64_t device, std::int64_t finger);
    std::optional<int> find(std::int64_t device, std::int64_t finger) const;
    // Frees the finger's id; nullopt for a finger that was not down.
    std::optional<int> up(std::int64_t device, std::int64_t finger);
    bool anyDown() const { return !live_.empty(); }

private:
    std::map<std::pair<std::int64_t, std::int64_t>, int> live_;
};

} // namespace frontend
