#include "engine/core/Handle.h"

namespace engine {

HandleId HandleTable::Acquire() {
    if (!_free.empty()) {
        const std::uint32_t index = _free.back();
        _free.pop_back();
        return {index, _generations[index]};
    }
    _generations.push_back(1);
    return {static_cast<std::uint32_t>(_generations.size() - 1), 1};
}

void HandleTable::Release(HandleId id) {
    if (!IsAlive(id)) return;
    std::uint32_t& generation = _generations[id.index];
    // Generation 0 is reserved for "never alive", so a wrapping counter skips it.
    if (++generation == 0) generation = 1;
    _free.push_back(id.index);
}

}  // namespace engine
