#pragma once

#include <string>
#include <string_view>

#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// The two deployment texts of the save-file cipher: SaltKey salts the key derivation, VIKey is the
// CBC initialisation vector. Each is exactly 16 ASCII characters. Both sides of a save file must use
// the same two texts, so a deployment that reads existing files keeps the values they were written
// with. They are settings of the build (assets/config/deployment.json), never literals in the code.
struct AesKeys {
    static constexpr std::size_t TEXT_LENGTH = 16;
    static constexpr std::string_view SALT_KEY_NAME = "SaltKey";
    static constexpr std::string_view VI_KEY_NAME = "VIKey";

    std::string SaltKey;
    std::string VIKey;

    // The keys after checking both texts; `origin` names where they came from in the error
    // ("deployment settings 'a/deployment.json'", "command line"). Throws DeploymentSettingsError
    // naming the origin, the key and what is wrong with its value.
    static AesKeys Checked(std::string saltKey, std::string viKey, std::string_view origin);

    // The keys under SALT_KEY_NAME and VI_KEY_NAME of the JSON object in the file at path; other keys
    // of the file belong to other settings and are ignored. Throws DeploymentSettingsError naming the
    // file (and the key, when one is at fault) when the file cannot be read, is not a JSON object, or a
    // key is missing, not a text, or not 16 ASCII characters.
    static AesKeys LoadFromFile(const std::string& path);
};

// Deployment settings that are missing or malformed; the message names the file or origin and the key.
class DeploymentSettingsError : public MetagenError {
public:
    using MetagenError::MetagenError;
};

}  // namespace metagen
