#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// The player of a saved game; a value record, copied with its owner.
struct DataPlayer : metagen::MetaRecord<DataPlayer, metagen::IMetaStruct> {
    static constexpr std::string_view TYPE_NAME = "DataPlayer";

    std::uint32_t id = 0;
    std::string name;

    template <class V>
    static constexpr void Fields(V& v) {
        v("id", &DataPlayer::id);
        v("name", &DataPlayer::name);
    }
};

}  // namespace game
