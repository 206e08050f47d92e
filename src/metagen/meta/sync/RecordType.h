#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "metagen/meta/sync/IMetaStruct.h"

namespace metagen {

// Describes a record class that can be made by class id: its name, its class id (the 28-bit id of
// the name), its base record class (null for a root) and how to make one at its defaults.
struct RecordType {
    std::string_view name;
    std::uint32_t classId;
    const RecordType* base;
    std::shared_ptr<IMetaStruct> (*create)();

    // True for this type itself and for every type it derives from.
    bool DerivesFrom(const RecordType& other) const {
        for (const RecordType* type = this; type; type = type->base)
            if (type == &other) return true;
        return false;
    }
};

}  // namespace metagen
