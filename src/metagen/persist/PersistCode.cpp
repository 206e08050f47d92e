/*
 * Turns a result code into fixed text for logs and messages; each text is a string literal, so the
 * returned view never dangles.
 */
#include "metagen/persist/PersistCode.h"

namespace metagen {

std::string_view PersistCodeName(PersistCode code) {
    switch (code) {
        case PersistCode::OK:
            return "OK";
        case PersistCode::DATA_ERR:
            return "DATA_ERR";
        case PersistCode::IO_ERR:
            return "IO_ERR";
        case PersistCode::IO_ERR_DISK_FULL:
            return "IO_ERR_DISK_FULL";
        case PersistCode::NO_FILE:
            return "NO_FILE";
        case PersistCode::NOT_READY:
            return "NOT_READY";
        case PersistCode::NO_SECRET:
            return "NO_SECRET";
    }
    // Reached only by a value outside the enumerators, such as 7 cast from an integer.
    return "UNKNOWN";
}

}  // namespace metagen
