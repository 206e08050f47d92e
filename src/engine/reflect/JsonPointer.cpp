/*
 * Spells out the stored tokens from the outermost inwards, with indices in decimal and keys
 * escaped.
 */
#include "engine/reflect/JsonPointer.h"

namespace engine {

std::string JsonPointer::ToString() const {
    if (_tokens.empty()) return "(root)";
    std::string text;
    for (const auto& token : _tokens) {
        text += '/';
        if (const auto* index = std::get_if<std::size_t>(&token)) {
            text += std::to_string(*index);
            continue;
        }
        // Escaping character by character keeps the '~' of an inserted escape from being escaped
        // again: the key "a/b~c" becomes "a~1b~0c".
        for (char c : std::get<std::string_view>(token)) {
            if (c == '~') {
                text += "~0";
            } else if (c == '/') {
                text += "~1";
            } else {
                text += c;
            }
        }
    }
    return text;
}

}  // namespace engine
