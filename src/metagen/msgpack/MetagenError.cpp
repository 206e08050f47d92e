/*
 * Grows the place from the inside out, putting each new step in front of the path and composing
 * the what() text again.
 */
#include "metagen/msgpack/MetagenError.h"

namespace metagen {

MetagenError::MetagenError(const std::string& message)
    : std::runtime_error(message), _message(message), _text(message) {}

void MetagenError::AddField(std::string_view recordClass, std::string_view field) {
    std::string path(field);
    // An index joins without a dot: "items" before "[3].amount" gives "items[3].amount".
    if (!_path.empty() && _path.front() != '[') path += '.';
    _path = path + _path;
    _record = recordClass;
    Compose();
}

void MetagenError::AddIndex(std::size_t index) {
    _path = "[" + std::to_string(index) + "]" + (_path.empty() || _path.front() == '[' ? "" : ".") + _path;
    Compose();
}

void MetagenError::Compose() {
    _text = _message + " (" + (_record.empty() ? "" : _record + ".") + _path + ")";
}

}  // namespace metagen
