#pragma once

#include <cstddef>
#include <cstdint>

#include "metagen/meta/game/DataSave.h"

namespace bench {

// The save document the data-framework benchmarks write and read: a local game with `items` items
// whose values span the integer encodings' short and long forms.
inline game::DataSave MakeSaveDocument(std::size_t items) {
    game::DataSave document;
    document.local->ext_id = "bench-local";
    document.local->player.id = 1;
    document.local->player.name = "Bench";
    document.local->items.resize(items);
    for (std::size_t i = 0; i < items; ++i) {
        auto& item = document.local->items[i];
        item.id = static_cast<std::uint32_t>(i);
        item.proto_id = static_cast<std::uint32_t>(i * 7 % items);
        item.amount = static_cast<std::int32_t>(i % 2000) - 1000;
    }
    return document;
}

}  // namespace bench
