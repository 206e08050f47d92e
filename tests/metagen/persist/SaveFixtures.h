#pragma once

#include <cstdint>
#include <string>

#include "metagen/meta/game/DataSave.h"

namespace metagen::testing {

// A save document whose content follows from one counter, so that a reader can tell a whole
// document from a mixture of two: the local ext_id names the counter and every item repeats it.
inline game::DataSave SaveForCounter(std::uint32_t counter, std::size_t items) {
    game::DataSave save;
    save.local->ext_id = "save-" + std::to_string(counter);
    save.local->player.id = counter;
    save.local->player.name = "player " + std::to_string(counter);
    for (std::size_t i = 0; i < items; ++i) {
        game::DataItem item;
        item.id = static_cast<std::uint32_t>(i);
        item.proto_id = counter;
        item.amount = -static_cast<std::int32_t>(counter);
        save.local->items.push_back(item);
    }
    save.remote->ext_id = "remote-" + std::to_string(counter);
    return save;
}

// True when save is exactly SaveForCounter(counter, items) for the counter its player id names.
inline bool IsWholeSave(const game::DataSave& save, std::size_t items) {
    const std::uint32_t counter = save.local->player.id;
    const game::DataSave expected = SaveForCounter(counter, items);
    if (save.local->ext_id != expected.local->ext_id ||
        save.local->player.name != expected.local->player.name ||
        save.remote->ext_id != expected.remote->ext_id || save.local->items.size() != items)
        return false;
    for (const game::DataItem& item : save.local->items) {
        if (item.proto_id != counter || item.amount != -static_cast<std::int32_t>(counter)) return false;
    }
    return true;
}

}  // namespace metagen::testing
