/*
 * Renders a result as one line of text, which the stream operator reuses, so both forms read
 * alike.
 */
#include "metagen/persist/PersistError.h"

namespace metagen {

std::string PersistError::ToString() const {
    std::string text(PersistCodeName(Code));
    if (IsOk()) return text + ", " + std::to_string(Bytes) + " bytes";
    return text + "(" + Description + ")";
}

std::ostream& operator<<(std::ostream& out, const PersistError& error) {
    return out << error.ToString();
}

}  // namespace metagen
