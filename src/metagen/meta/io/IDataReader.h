#pragma once

#include <cstdint>
#include <string>

#include "metagen/meta/io/MetaIoError.h"

namespace metagen {

// The value-level source of the field-sync serializer. Every operation answers a MetaIoError and
// delivers its value through the output parameter, which keeps its old value on failure.
class IDataReader {
public:
    virtual ~IDataReader() = default;

    virtual MetaIoError ReadI32(std::int32_t& value) = 0;
    virtual MetaIoError ReadU32(std::uint32_t& value) = 0;
    virtual MetaIoError ReadFloat(float& value) = 0;
    virtual MetaIoError ReadBool(bool& value) = 0;
    virtual MetaIoError ReadString(std::string& value) = 0;
    // Reads an array header and enters the array.
    virtual MetaIoError BeginContainer() = 0;
    // The item count of the array header just read by BeginContainer.
    virtual MetaIoError GetContainerSize(std::int32_t& size) = 0;
    // Leaves the innermost array, skipping whatever of it was not read.
    virtual MetaIoError EndContainer() = 0;
};

}  // namespace metagen
