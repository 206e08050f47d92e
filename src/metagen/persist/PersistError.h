#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "metagen/persist/PersistCode.h"

namespace metagen {

// The result record of every save-file operation: the code, what went wrong (empty on success) and
// the bytes of the serialized document written or read.
struct PersistError {
    PersistCode Code = PersistCode::OK;
    std::string Description;
    std::int64_t Bytes = 0;

    static PersistError Ok(std::int64_t bytes) { return {PersistCode::OK, {}, bytes}; }
    static PersistError Failure(PersistCode code, std::string description) {
        return {code, std::move(description), 0};
    }

    bool IsOk() const { return Code == PersistCode::OK; }

    // Compares and switches like the code itself.
    operator PersistCode() const { return Code; }
    // The integer code; explicit, so that a result never slips into arithmetic by accident.
    explicit operator std::int32_t() const { return static_cast<std::int32_t>(Code); }

    // "OK, 13 bytes" on success; otherwise the code's name and the description in parentheses,
    // "IO_ERR(IO write error: ...)", "NO_FILE(/d/kek)"; "()" when there is none.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const PersistError& error);

}  // namespace metagen
