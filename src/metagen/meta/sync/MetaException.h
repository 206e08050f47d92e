#pragma once

#include <string>

#include "metagen/meta/io/MetaIoError.h"
#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// Raised by the sync layer for every non-NONE MetaIoError of a reader or writer; `err` holds it.
// The message is the code's name, followed by the record class and field path where it arose.
class MetaException : public MetagenError {
public:
    explicit MetaException(MetaIoError error)
        : MetagenError(std::string(MetaIoErrorName(error))), err(error) {}

    MetaIoError err;
};

}  // namespace metagen
