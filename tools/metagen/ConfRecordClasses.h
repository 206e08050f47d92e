#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/json/RecordJson.h"

namespace tools {

// A configuration record class, the kind of record a bundle entry can hold, with its JSON
// conversion (the record JSON of the data framework: field names in sync order).
struct ConfRecordClass {
    std::string_view name;
    std::uint32_t classId;
    // A new record filled from a JSON object holding exactly its fields; throws
    // metagen::JsonRecordError naming the field and the pointer inside the object.
    std::shared_ptr<game::ConfBase> (*fromJson)(const metagen::Json& fields);
    // The record as a JSON object; the record must be of this class.
    metagen::Json (*toJson)(const game::ConfBase& record);
};

// The class of that name or class id, or null when it is not a configuration record class.
const ConfRecordClass* FindConfRecordClass(std::string_view name);
const ConfRecordClass* FindConfRecordClass(std::uint32_t classId);

}  // namespace tools
