#pragma once

#include <cstdint>
#include <string_view>

#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// A stack of one item kind in a saved game; a value record. `amount` is signed and uses the signed
// MessagePack forms.
struct DataItem : metagen::MetaRecord<DataItem, metagen::IMetaStruct> {
    static constexpr std::string_view TYPE_NAME = "DataItem";

    std::uint32_t id = 0;
    std::uint32_t proto_id = 0;
    std::int32_t amount = 0;

    template <class V>
    static constexpr void Fields(V& v) {
        v("id", &DataItem::id);
        v("proto_id", &DataItem::proto_id);
        v("amount", &DataItem::amount);
    }
};

}  // namespace game
