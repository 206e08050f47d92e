/*
 * Implements hashing, random bytes, key derivation, AES-128-CBC and memory wiping on top of
 * libcrypto. Sizes that libcrypto takes as int go through IntLength first, and a call that reports
 * failure ends in ThrowLibraryError, so callers see a CryptoError rather than a status code. The
 * cipher object keeps its libcrypto context between calls, so a long message can be fed to it in
 * pieces, in order.
 */
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>

#include "support/crypto/Crypto.h"

namespace support::crypto {

namespace {

// Takes the oldest entry of the thread's error queue as the reason and drops the rest, so that a
// later failure does not report a leftover of this one.
[[noreturn]] void ThrowLibraryError(const std::string& step) {
    const unsigned long code = ERR_get_error();
    std::array<char, 256> reason{};
    ERR_error_string_n(code, reason.data(), reason.size());
    ERR_clear_error();
    throw CryptoError(step + " failed in libcrypto: " + (code ? reason.data() : "no reason given"));
}

// A plain cast would turn 2147483648 into a negative length; this refuses it instead.
int IntLength(std::size_t length, const char* what) {
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw CryptoError(std::string(what) + ": " + std::to_string(length) +
                          " bytes are too many for one call");
    return static_cast<int>(length);
}

}  // namespace

std::array<std::uint8_t, SHA256_BYTES> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, SHA256_BYTES> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        ThrowLibraryError("SHA-256");
    return digest;
}

void RandomBytes(std::span<std::uint8_t> bytes) {
    if (RAND_bytes(bytes.data(), IntLength(bytes.size(), "random bytes")) != 1)
        ThrowLibraryError("the random generator");
}

void Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, std::uint32_t iterations,
                    std::span<std::uint8_t> key) {
    if (iterations > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        throw CryptoError("PBKDF2: " + std::to_string(iterations) + " iterations are too many");
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), IntLength(password.size(), "PBKDF2 password"), salt.data(),
                               IntLength(salt.size(), "PBKDF2 salt"), static_cast<int>(iterations),
                               IntLength(key.size(), "PBKDF2 key"), key.data()) != 1)
        ThrowLibraryError("PBKDF2-HMAC-SHA1");
}

struct Aes128Cbc::State {
    struct ContextFree {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context{EVP_CIPHER_CTX_new()};
};

Aes128Cbc::Aes128Cbc(Direction direction, std::span<const std::uint8_t, AES128_KEY_BYTES> key,
                     std::span<const std::uint8_t, AES_BLOCK_BYTES> iv)
    : _state(std::make_unique<State>()) {
    EVP_CIPHER_CTX* context = _state->context.get();
    // _state is already built here, so a throw from this body still frees the context, although
    // the destructor does not run.
    if (!context) ThrowLibraryError("making an AES context");
    if (EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          direction == Direction::Encrypt ? 1 : 0) != 1)
        ThrowLibraryError("starting AES-128-CBC");
    // With padding on, decryption would hold back the last block until a final call, which Process
    // does not make.
    if (EVP_CIPHER_CTX_set_padding(context, 0) != 1) ThrowLibraryError("turning AES padding off");
}

Aes128Cbc::~Aes128Cbc() = default;

void Aes128Cbc::Process(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    if (input.size() % AES_BLOCK_BYTES != 0 || output.size() != input.size())
        throw CryptoError("AES-128-CBC: " + std::to_string(input.size()) + " bytes into " +
                          std::to_string(output.size()) + " are not the same whole blocks");
    int produced = 0;
    // The context carries the last ciphertext block over as the next chaining value, so 32 bytes
    // and then 16 give the same result as 48 at once.
    if (EVP_CipherUpdate(_state->context.get(), output.data(), &produced, input.data(),
                         IntLength(input.size(), "AES-128-CBC")) != 1)
        ThrowLibraryError("AES-128-CBC");
    if (static_cast<std::size_t>(produced) != input.size())
        throw CryptoError("AES-128-CBC gave " + std::to_string(produced) + " bytes for " +
                          std::to_string(input.size()));
}

void Wipe(std::span<std::uint8_t> bytes) {
    // Unlike a plain memset, this write is not dropped by the optimizer when the buffer is not
    // read again.
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace support::crypto
