/*
 * Turns the type tag of a JSON value into the noun phrase that error messages use for what they
 * found.
 */
#include "engine/reflect/ReflectError.h"

namespace engine {

std::string DescribeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        // The three numeric storage kinds share one phrase, so 3, -3 and 3.5 are all called "a
        // number".
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            return "nothing";
    }
    // Reached only for a tag that matches none of the cases, as the switch has no default.
    return "an unknown value";
}

}  // namespace engine
