#pragma once

#include <cstdint>
#include <string_view>

#include "metagen/meta/io/MetaIoError.h"

namespace metagen {

// The value-level sink of the field-sync serializer. Every operation answers a MetaIoError; after a
// non-NONE answer the document is no longer meaningful and is to be dropped.
class IDataWriter {
public:
    virtual ~IDataWriter() = default;

    virtual MetaIoError WriteI32(std::int32_t value) = 0;
    virtual MetaIoError WriteU32(std::uint32_t value) = 0;
    virtual MetaIoError WriteFloat(float value) = 0;
    virtual MetaIoError WriteBool(bool value) = 0;
    virtual MetaIoError WriteString(std::string_view value) = 0;
    // Opens an array that must then receive exactly `len` values.
    virtual MetaIoError BeginContainer(std::int32_t len) = 0;
    // Closes the innermost array.
    virtual MetaIoError EndContainer() = 0;
};

}  // namespace metagen
