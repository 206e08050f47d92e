#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support::crypto {

// The few cryptographic primitives the save files and the device id need, behind one interface so
// that each platform links the library it has: OpenSSL's libcrypto on the desktop, mbed TLS's in
// the browser (src/crypto/*). Both give the same bytes for the same input. A failure of the
// library throws CryptoError naming the step.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t SHA256_BYTES = 32;
inline constexpr std::size_t AES_BLOCK_BYTES = 16;
inline constexpr std::size_t AES128_KEY_BYTES = 16;

std::array<std::uint8_t, SHA256_BYTES> Sha256(std::span<const std::uint8_t> bytes);
inline std::array<std::uint8_t, SHA256_BYTES> Sha256(std::string_view text) {
    return Sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Bytes from the platform's cryptographic random source.
void RandomBytes(std::span<std::uint8_t> bytes);

// PBKDF2 with HMAC-SHA1 of the password's bytes and the salt, filling key.
void Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, std::uint32_t iterations,
                    std::span<std::uint8_t> key);

// AES-128 in CBC mode, without padding, over whole blocks; the chaining carries over from one call
// of Process to the next. The key schedule is wiped when the cipher goes.
class Aes128Cbc {
public:
    enum class Direction : std::uint8_t { Encrypt, Decrypt };

    Aes128Cbc(Direction direction, std::span<const std::uint8_t, AES128_KEY_BYTES> key,
              std::span<const std::uint8_t, AES_BLOCK_BYTES> iv);
    ~Aes128Cbc();
    Aes128Cbc(const Aes128Cbc&) = delete;
    Aes128Cbc& operator=(const Aes128Cbc&) = delete;

    // Runs input (a whole number of blocks) through the cipher into output, which has its size.
    void Process(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Overwrites bytes with zeros in a way the optimiser keeps.
void Wipe(std::span<std::uint8_t> bytes);

}  // namespace support::crypto
