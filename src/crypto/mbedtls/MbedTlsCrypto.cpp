/*
 * Implements the support::crypto functions on mbed TLS, with random bytes coming from the
 * operating system. Library result codes go through Check, which turns a failure into a
 * CryptoError naming the step. Aes128Cbc keeps its library context and chaining value in a State
 * allocated per object, so successive Process calls continue one stream.
 */
#include <mbedtls/aes.h>
#include <mbedtls/error.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <mbedtls/platform_util.h>
#include <mbedtls/sha256.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "support/crypto/Crypto.h"

namespace support::crypto {

namespace {

// mbed TLS reports success as 0; any other code is turned into the library's own text, cut to fit
// the buffer if need be.
void Check(int result, const std::string& step) {
    if (result == 0) return;
    std::array<char, 128> reason{};
    mbedtls_strerror(result, reason.data(), reason.size());
    throw CryptoError(step + " failed in mbed TLS: " + reason.data());
}

// getentropy gives at most this many bytes a call.
constexpr std::size_t ENTROPY_CHUNK = 256;

}  // namespace

std::array<std::uint8_t, SHA256_BYTES> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, SHA256_BYTES> digest{};
    // The final 0 selects SHA-256; a 1 would select SHA-224.
    Check(mbedtls_sha256_ret(bytes.data(), bytes.size(), digest.data(), 0), "SHA-256");
    return digest;
}

void RandomBytes(std::span<std::uint8_t> bytes) {
    // A request of 600 bytes is filled in calls of 256, 256 and 88; an empty span makes no call at
    // all.
    for (std::size_t at = 0; at < bytes.size(); at += ENTROPY_CHUNK) {
        const std::size_t count = std::min(ENTROPY_CHUNK, bytes.size() - at);
        if (::getentropy(bytes.data() + at, count) != 0)
            throw CryptoError(std::string("the random source failed: ") + std::strerror(errno));
    }
}

void Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, std::uint32_t iterations,
                    std::span<std::uint8_t> key) {
    mbedtls_md_context_t context;
    mbedtls_md_init(&context);
    // The last argument, 1, asks for the HMAC buffers that PBKDF2 needs; without them the
    // derivation could not run.
    int result = mbedtls_md_setup(&context, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1);
    if (result == 0)
        result = mbedtls_pkcs5_pbkdf2_hmac(&context, reinterpret_cast<const unsigned char*>(password.data()),
                                           password.size(), salt.data(), salt.size(), iterations,
                                           static_cast<std::uint32_t>(key.size()), key.data());
    // Freed before Check, which may throw, so the context is released on failure as well. Init
    // beforehand makes the free valid even when setup failed.
    mbedtls_md_free(&context);
    Check(result, "PBKDF2-HMAC-SHA1");
}

// Defined here so that the mbed TLS types stay inside this source file.
struct Aes128Cbc::State {
    mbedtls_aes_context context;
    std::array<std::uint8_t, AES_BLOCK_BYTES> iv;
    int mode;
};

Aes128Cbc::Aes128Cbc(Direction direction, std::span<const std::uint8_t, AES128_KEY_BYTES> key,
                     std::span<const std::uint8_t, AES_BLOCK_BYTES> iv)
    : _state(std::make_unique<State>()) {
    mbedtls_aes_init(&_state->context);
    std::copy(iv.begin(), iv.end(), _state->iv.begin());
    const bool encrypt = direction == Direction::Encrypt;
    _state->mode = encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT;
    const unsigned bits = static_cast<unsigned>(AES128_KEY_BYTES * 8);
    // mbed TLS prepares the key differently for each direction, so the schedule must match the
    // mode stored above; one object therefore works in a single direction.
    Check(encrypt ? mbedtls_aes_setkey_enc(&_state->context, key.data(), bits)
                  : mbedtls_aes_setkey_dec(&_state->context, key.data(), bits),
          "setting the AES key");
}

Aes128Cbc::~Aes128Cbc() {
    mbedtls_aes_free(&_state->context);
}

void Aes128Cbc::Process(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    // No padding is added or removed here: 32 bytes into 32 are accepted, while 20 into 20 or 32
    // into 48 raise an error. Callers bring whole 16-byte blocks.
    if (input.size() % AES_BLOCK_BYTES != 0 || output.size() != input.size())
        throw CryptoError("AES-128-CBC: " + std::to_string(input.size()) + " bytes into " +
                          std::to_string(output.size()) + " are not the same whole blocks");
    if (input.empty()) return;
    // The call overwrites iv with the last ciphertext block. Two calls of 16 bytes thus give the
    // same result as one of 32, provided they are made in stream order.
    Check(mbedtls_aes_crypt_cbc(&_state->context, _state->mode, input.size(), _state->iv.data(), input.data(),
                                output.data()),
          "AES-128-CBC");
}

void Wipe(std::span<std::uint8_t> bytes) {
    // Unlike a plain memset, this clearing is not dropped by the optimiser when the buffer is
    // never read again.
    mbedtls_platform_zeroize(bytes.data(), bytes.size());
}

}  // namespace support::crypto
