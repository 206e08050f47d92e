/*
 * Translates between the preference map and its JSON text. Encoding picks a JSON type for each
 * value so that decoding can tell integers, floats and strings apart again; decoding checks each
 * value's type and range and refuses the whole text at the first one that does not fit. Faults
 * found here, or reported by the JSON library for bad text, leave as PreferencesFormatError.
 */
#include "engine/platform/PreferencesFormat.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/QuoteForLog.h"
#include "support/json/JsonDocument.h"
#include "support/text/FloatText.h"

namespace engine {

namespace {
using Json = nlohmann::json;

Json ValueForFile(const std::string& key, const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Json(*text);
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return Json(*integer);
    const float number = std::get<float>(value);
    if (!std::isfinite(number))
        throw PreferencesFormatError("key " + QuoteForLog(key) + " holds a float that is not finite");
    // Widening the float directly would print all the double's digits: 0.1f would become
    // 0.10000000149011612 instead of 0.1.
    return Json(support::ShortestDouble(number));
}

std::optional<std::int32_t> Int32FromFile(const Json& value) {
    constexpr std::int64_t LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    // The library keeps non-negative parsed integers as unsigned, and these must be compared
    // unsigned: read as int64, 18446744073709551615 would turn into -1 and pass. So 2147483648 is
    // refused here, while -2147483648 passes the signed check below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(HIGHEST)) return std::nullopt;
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    const std::int64_t number = value.get<std::int64_t>();
    if (number < LOWEST || number > HIGHEST) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

PreferenceValue ValueFromFile(const std::string& key, const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Also true for unsigned numbers. "5" takes this branch, while "5.0" parses as a float and
    // goes to the next.
    if (value.is_number_integer()) {
        if (const auto number = Int32FromFile(value)) return *number;
        throw PreferencesFormatError("key " + QuoteForLog(key) + " holds " + value.dump() +
                                     ", outside the 32-bit integer range");
    }
    if (value.is_number_float()) {
        if (const auto number = support::NearestFloat(value.get<double>())) return *number;
        throw PreferencesFormatError("key " + QuoteForLog(key) + " holds " + value.dump() +
                                     ", outside the float range");
    }
    throw PreferencesFormatError("key " + QuoteForLog(key) + " holds " + std::string(value.type_name()) +
                                 "; only integers, floats and strings are stored");
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where and what.
std::string WithoutExceptionTag(const std::string& message) {
    const std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}
}  // namespace

std::string EncodePreferences(const PreferenceMap& preferences) {
    // Starting as an object makes an empty map come out as "{}"; a default Json would be null,
    // which DecodePreferences refuses.
    Json document = Json::object();
    for (const auto& [key, value] : preferences) document[key] = ValueForFile(key, value);
    try {
        // dump throws type_error when a key or text is not valid UTF-8.
        return document.dump(2) + "\n";
    } catch (const Json::type_error& error) {
        throw PreferencesFormatError("a preference text is not valid UTF-8: " +
                                     WithoutExceptionTag(error.what()));
    }
}

PreferenceMap DecodePreferences(std::string_view text) {
    Json document;
    try {
        document = support::ParseJsonDocument<Json>(text, "");
    } catch (const support::JsonDocumentError& error) {
        // A pointer means the fault lies at a place inside the document, so only faults without
        // one are called "not JSON".
        throw PreferencesFormatError(error.Pointer().empty() ? std::string("not JSON: ") + error.what()
                                                             : error.what());
    }
    if (!document.is_object())
        throw PreferencesFormatError("the top level is " + std::string(document.type_name()) +
                                     ", not an object of preferences");
    PreferenceMap preferences;
    for (const auto& [key, value] : document.items()) preferences.emplace(key, ValueFromFile(key, value));
    return preferences;
}

bool IsStorableText(std::string_view text) {
    try {
        // Runs the same dump that EncodePreferences relies on, so the two cannot disagree about
        // what is valid.
        static_cast<void>(Json(std::string(text)).dump());
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace engine
