#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/RecordType.h"

namespace game {

// Makes records by class id. It knows exactly the record classes ConfBase, ConfNews, ConfNewsItem,
// ConfVec3 and DataGame; value records have no class id.
class AutogenBundle {
public:
    // A new record of the class with that id, at its defaults; null for any other id.
    static std::shared_ptr<metagen::IMetaStruct> createById(std::uint32_t class_id);
    // The record type of that class id; null for any other id.
    static const metagen::RecordType* id2type(std::uint32_t class_id);
    // The record type of a record class T known here.
    template <class T>
    static const metagen::RecordType& typeOf() {
        return *id2type(T::STATIC_CLASS_ID);
    }
    // Every known record type, in ascending class id.
    static std::span<const metagen::RecordType* const> types();
};

}  // namespace game
