/*
 * Loads the two cipher texts from a JSON settings file and checks them. LoadFromFile goes from
 * file to text to JSON object, TextAt takes out each string, and Checked applies the length and
 * ASCII rules, which also serve callers that have the texts from elsewhere. I/O and parse errors
 * are rethrown as DeploymentSettingsError with the origin in front.
 */
#include "metagen/persist/AesKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/json/JsonDocument.h"

namespace metagen {

namespace {
// Deployment settings are a handful of short texts.
constexpr std::uint64_t MAX_SETTINGS_BYTES = 1u << 20;

// Length is counted in bytes and tested first, so 16 characters with an accented one among them
// already fail there. The loop catches what still totals 16 bytes, such as 14 ASCII characters and
// one two-byte character.
void CheckText(std::string_view origin, std::string_view key, std::string_view value) {
    if (value.size() != AesKeys::TEXT_LENGTH)
        throw DeploymentSettingsError(fmt::format("{}: \"{}\" must be {} ASCII characters, got {} bytes",
                                                  origin, key, AesKeys::TEXT_LENGTH, value.size()));
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Plain char may be signed; without the cast a byte like 0xC3 would be negative and pass
        // the test.
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte > 0x7F)
            throw DeploymentSettingsError(
                fmt::format("{}: \"{}\" must be {} ASCII characters, byte {} is 0x{:02X}", origin, key,
                            AesKeys::TEXT_LENGTH, at, byte));
    }
}

std::string TextAt(const nlohmann::json& settings, std::string_view origin, std::string_view key) {
    const auto found = settings.find(key);
    if (found == settings.end())
        throw DeploymentSettingsError(fmt::format("{}: missing \"{}\"", origin, key));
    // Tested first because get would otherwise throw the JSON library's own exception type,
    // without the origin or key.
    if (!found->is_string())
        throw DeploymentSettingsError(
            fmt::format("{}: \"{}\" must be a text, got {}", origin, key, found->type_name()));
    return found->get<std::string>();
}
}  // namespace

AesKeys AesKeys::Checked(std::string saltKey, std::string viKey, std::string_view origin) {
    CheckText(origin, SALT_KEY_NAME, saltKey);
    CheckText(origin, VI_KEY_NAME, viKey);
    return {std::move(saltKey), std::move(viKey)};
}

AesKeys AesKeys::LoadFromFile(const std::string& path) {
    const std::string origin = "deployment settings '" + path + "'";
    std::string text;
    try {
        text = support::ReadInputText(path, {"deployment settings file", MAX_SETTINGS_BYTES});
    } catch (const support::IoError& error) {
        throw DeploymentSettingsError(origin + ": " + error.what());
    }
    nlohmann::json settings;
    try {
        settings = support::ParseJsonDocument<nlohmann::json>(text, "");
    } catch (const support::JsonDocumentError& error) {
        throw DeploymentSettingsError(origin + ": not JSON: " + error.what());
    }
    // Calling find on an array or number just finds nothing, so without this test the error would
    // speak of a missing key.
    if (!settings.is_object())
        throw DeploymentSettingsError(origin + ": expected a JSON object, got " + settings.type_name());
    return Checked(TextAt(settings, origin, SALT_KEY_NAME), TextAt(settings, origin, VI_KEY_NAME), origin);
}

}  // namespace metagen
