#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "metagen/meta/sync/BaseMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// The base of every configuration record of the bundle: its entry id and its string id
// ("@" followed by a path of names joined by "/").
class ConfBase : public metagen::MetaRecord<ConfBase, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "ConfBase";
    static constexpr std::uint32_t STATIC_CLASS_ID = 176178415;

    std::uint32_t id = 0;
    std::string strid;

    template <class V>
    static constexpr void Fields(V& v) {
        v("id", &ConfBase::id);
        v("strid", &ConfBase::strid);
    }
};

}  // namespace game
