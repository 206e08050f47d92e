#pragma once

#include <cstdint>
#include <string_view>

namespace metagen {

// The result code of every value-level read and write of the data framework. The values are part
// of the framework's interface (stored in logs and compared by callers); 6, 8 and 9 are not defined.
enum class MetaIoError : std::int32_t {
    NONE = 0,
    // Writer: the value does not fit into the open array, or nothing is open at all.
    NO_SPACE_LEFT_IN_ARRAY = 1,
    // Writer: an array was closed before all its announced items were written.
    HAS_LEFT_SPACE = 2,
    // Writer: close without an open array.
    ARRAY_STACK_IS_EMPTY = 3,
    // Reader: the stream ended where a value was expected.
    FAIL_READ = 4,
    // Reader: the value found is of a kind that the operation does not accept.
    TYPE_DONT_MATCH = 5,
    // Reader: the open array has no item left.
    DATA_MISSING = 7,
    // Any other failure.
    GENERIC = 10,
};

// The enumerator's name ("DATA_MISSING"); an undefined value gives "UNKNOWN".
std::string_view MetaIoErrorName(MetaIoError error);

}  // namespace metagen
