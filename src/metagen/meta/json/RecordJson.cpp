#include "metagen/meta/json/RecordJson.h"

#include <cmath>
#include <limits>

#include "support/text/FloatText.h"

namespace metagen::detail {

void ThrowJson(const JsonPlace& place, const std::string& problem) {
    throw JsonRecordError(place.record, place.field, place.pointer, problem);
}

std::string JsonTypeOf(const Json& value) {
    if (value.is_number_integer()) return "integer " + value.dump();
    if (value.is_number_float()) return "number " + value.dump();
    return value.type_name();
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest decimal that reads back as this float, so that 0.1f is written 0.1 rather than
    // 0.10000000149011612; the widened double is used when the decimal would not read back exactly.
    const double shortest = support::ShortestDouble(value);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

void FromJsonValue(const Json& json, std::string& value, const JsonPlace& place) {
    if (!json.is_string()) ThrowJson(place, "expected a string, got " + JsonTypeOf(json));
    value = json.get<std::string>();
}

namespace {

// True, with the value in `out`, when json is an integer from min to max (signed and unsigned
// JSON integers alike; floats are never taken for integers).
bool IntegerIn(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& out) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(number);
        return true;
    }
    if (!json.is_number_integer()) return false;
    out = json.get<std::int64_t>();
    return out >= min && out <= max;
}

}  // namespace

void FromJsonValue(const Json& json, std::int32_t& value, const JsonPlace& place) {
    std::int64_t number = 0;
    if (!IntegerIn(json, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                   number))
        ThrowJson(place, "expected an int32, got " + JsonTypeOf(json));
    value = static_cast<std::int32_t>(number);
}

void FromJsonValue(const Json& json, std::uint32_t& value, const JsonPlace& place) {
    std::int64_t number = 0;
    if (!IntegerIn(json, 0, std::numeric_limits<std::uint32_t>::max(), number))
        ThrowJson(place, "expected a uint32, got " + JsonTypeOf(json));
    value = static_cast<std::uint32_t>(number);
}

void FromJsonValue(const Json& json, bool& value, const JsonPlace& place) {
    if (!json.is_boolean()) ThrowJson(place, "expected a boolean, got " + JsonTypeOf(json));
    value = json.get<bool>();
}

void FromJsonValue(const Json& json, float& value, const JsonPlace& place) {
    if (!json.is_number()) ThrowJson(place, "expected a float, got " + JsonTypeOf(json));
    const double number = json.get<double>();
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        ThrowJson(place, "expected a float, got " + JsonTypeOf(json) + " beyond its range");
    value = static_cast<float>(number);
}

}  // namespace metagen::detail
