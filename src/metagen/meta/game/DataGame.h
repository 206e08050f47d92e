#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metagen/meta/game/DataItem.h"
#include "metagen/meta/game/DataPlayer.h"
#include "metagen/meta/sync/BaseMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// One saved game: its external id, the player and the player's items.
class DataGame : public metagen::MetaRecord<DataGame, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "DataGame";
    static constexpr std::uint32_t STATIC_CLASS_ID = 59245739;

    std::string ext_id;
    DataPlayer player;
    std::vector<DataItem> items;

    template <class V>
    static constexpr void Fields(V& v) {
        v("ext_id", &DataGame::ext_id);
        v("player", &DataGame::player);
        v("items", &DataGame::items);
    }

    // Becomes a deep copy of `other` by writing it to MessagePack and reading it back; shares no
    // list with it. Errors of the read raise as in any sync.
    void copyFrom(const DataGame& other);
    // copyFrom with `other` taken as a DataGame; std::bad_cast when it is another record.
    virtual void copy(const metagen::IMetaStruct& other);
    // A new DataGame filled by copy from this one.
    virtual std::shared_ptr<DataGame> clone() const;
};

}  // namespace game
