/*
 * Hashes the device id with SHA-256 and returns the first 8 digest bytes as lowercase hex.
 */
#include "metagen/persist/DeviceFingerprint.h"

#include <openssl/evp.h>

#include <array>

#include <fmt/format.h>

#include "metagen/persist/CipherError.h"

namespace metagen {

namespace {
constexpr std::size_t FINGERPRINT_BYTES = 8;
}  // namespace

std::string DeviceFingerprint(std::string_view deviceId) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(deviceId.data(), deviceId.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw CipherError("SHA-256 of the device id failed");
    std::string text;
    // Two digits per byte keep leading zeros (0x0A gives "0a"), so the result is 16 characters for
    // any id.
    for (std::size_t i = 0; i < FINGERPRINT_BYTES; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

}  // namespace metagen
