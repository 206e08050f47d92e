/*
 * A record of three floats, zero by default, passed to a visitor in the order x, y, z.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "metagen/meta/sync/BaseMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// A three-component vector as a configuration record.
class ConfVec3 : public metagen::MetaRecord<ConfVec3, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "ConfVec3";
    // Must differ from the other ids in AutogenBundle, whose lookup stops at the first match.
    static constexpr std::uint32_t STATIC_CLASS_ID = 171493995;

    float x = 0;
    float y = 0;
    float z = 0;

    template <class V>
    static constexpr void Fields(V& v) {
        v("x", &ConfVec3::x);
        v("y", &ConfVec3::y);
        v("z", &ConfVec3::z);
    }
};

}  // namespace game
