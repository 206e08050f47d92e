/*
 * Maps each result code to its enumerator's spelling through one stateless switch.
 */
#include "metagen/meta/io/MetaIoError.h"

namespace metagen {

// The views refer to string literals, so they stay valid for the whole run.
std::string_view MetaIoErrorName(MetaIoError error) {
    switch (error) {
        case MetaIoError::NONE:
            return "NONE";
        case MetaIoError::NO_SPACE_LEFT_IN_ARRAY:
            return "NO_SPACE_LEFT_IN_ARRAY";
        case MetaIoError::HAS_LEFT_SPACE:
            return "HAS_LEFT_SPACE";
        case MetaIoError::ARRAY_STACK_IS_EMPTY:
            return "ARRAY_STACK_IS_EMPTY";
        case MetaIoError::FAIL_READ:
            return "FAIL_READ";
        case MetaIoError::TYPE_DONT_MATCH:
            return "TYPE_DONT_MATCH";
        case MetaIoError::DATA_MISSING:
            return "DATA_MISSING";
        case MetaIoError::GENERIC:
            return "GENERIC";
    }
    // Reached by values without an enumerator, such as 6; with no default label, compilers can
    // warn about an enumerator lacking a case.
    return "UNKNOWN";
}

}  // namespace metagen
