#pragma once

#include <memory>
#include <string_view>

#include "metagen/meta/game/DataGame.h"
#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// The save document: the local and the remote game. A value record whose two games are shared by
// reference, so a copy of a DataSave shares them with the original.
struct DataSave : metagen::MetaRecord<DataSave, metagen::IMetaStruct> {
    static constexpr std::string_view TYPE_NAME = "DataSave";

    std::shared_ptr<DataGame> local = std::make_shared<DataGame>();
    std::shared_ptr<DataGame> remote = std::make_shared<DataGame>();

    template <class V>
    static constexpr void Fields(V& v) {
        v("local", &DataSave::local);
        v("remote", &DataSave::remote);
    }
};

}  // namespace game
