#pragma once

#include <string>
#include <string_view>

#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// A JSON document that does not fit a record: an unknown or missing field, or a value of the wrong
// type or out of the field's range. The message names the record class, the field and the JSON
// pointer of the place, e.g. `DataItem.amount at /local/items/0/amount: expected int32, got string`.
class JsonRecordError : public MetagenError {
public:
    JsonRecordError(std::string_view recordClass, std::string_view field, const std::string& pointer,
                    const std::string& problem);

    const std::string& Pointer() const { return _pointer; }

private:
    std::string _pointer;
};

}  // namespace metagen
