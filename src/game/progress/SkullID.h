#pragma once

#include <cstdint>
#include <vector>

namespace game {

// A plain list of ids, empty when made; JSON through Fields.
struct SkullID {
    std::vector<std::int32_t> ids;

    bool operator==(const SkullID&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("ids", &SkullID::ids);
    }
};

}  // namespace game
