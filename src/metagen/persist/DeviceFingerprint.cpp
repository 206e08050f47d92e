/*
 * Hashes the device id and writes the leading bytes of the digest as lower-case hex, reporting a
 * crypto library failure as CipherError.
 */
#include "metagen/persist/DeviceFingerprint.h"

#include <array>

#include <fmt/format.h>

#include "metagen/persist/CipherError.h"
#include "support/crypto/Crypto.h"

namespace metagen {

namespace {
constexpr std::size_t FINGERPRINT_BYTES = 8;
}  // namespace

std::string DeviceFingerprint(std::string_view deviceId) {
    std::array<std::uint8_t, support::crypto::SHA256_BYTES> digest{};
    try {
        digest = support::crypto::Sha256(deviceId);
    } catch (const support::crypto::CryptoError& error) {
        throw CipherError(std::string("SHA-256 of the device id failed: ") + error.what());
    }
    std::string text;
    // Two digits per byte keep the length fixed at 16: 0x0A becomes "0a", not "a".
    for (std::size_t i = 0; i < FINGERPRINT_BYTES; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

}  // namespace metagen
