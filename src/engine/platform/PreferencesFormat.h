#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a float or a text, kept with the type it was set as.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The preferences file could not be taken as a store; what() says what is wrong and where.
class PreferencesFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The preferences file's text: one JSON object, keys sorted, two-space indented, ending in a line
// feed. Integers are written as JSON integers ("5"), floats always with a fraction or an exponent
// ("1.0", "0.01", "1e+20"), texts as JSON strings; so the type survives the trip. Floats are written
// in the shortest form that reads back to the same float. Every float must be finite and every key
// and text valid UTF-8 (see IsStorableText); otherwise this throws PreferencesFormatError.
std::string EncodePreferences(const PreferenceMap& preferences);

// Reads the preferences file's text. Throws PreferencesFormatError when it is not JSON (with the
// parser's line and column) or nested past support::MAX_JSON_DEPTH (with the JSON pointer), when the top
// level is not an object, or when a key holds anything but an integer within 32 bits, a finite number within
// the float range, or a string (naming the key).
PreferenceMap DecodePreferences(std::string_view text);

// True when the text can stand in the file as a key or a string value: valid UTF-8.
bool IsStorableText(std::string_view text);

}  // namespace engine
