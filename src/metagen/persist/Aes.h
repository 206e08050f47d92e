#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "metagen/persist/AesKeys.h"
#include "support/io/Stream.h"

namespace metagen {

// The save-file cipher: AES with a 128-bit key in CBC mode. The key is the first 16 bytes of
// PBKDF2-HMAC-SHA1 (ITERATIONS rounds) of the password's UTF-8 bytes salted with keys.SaltKey; the
// IV is the 16 bytes of keys.VIKey. Encryption pads the plaintext with 0 to 15 zero bytes to whole
// blocks (none when it is whole already); decryption removes no padding.
//
// Every call makes its own cipher objects, so calls from several threads are safe. Failures throw
// CipherError (the library failed, a ciphertext is not whole blocks, bad Base64) or, from the
// streams, what the streams throw.
class AES {
public:
    static constexpr int KeyLength = 128;
    static constexpr int ITERATIONS = 1000;
    static constexpr std::size_t BLOCK_SIZE = 16;

    // Encrypts everything from source's position to its end into destination. Answers the number of
    // plaintext bytes read. destination is flushed (for a file: synced to the device) and closed when
    // this returns, also when it throws.
    static std::int64_t Encrypt(support::Stream& source, support::Stream& destination,
                                std::string_view password, const AesKeys& keys);
    // Decrypts the whole of source from its position into destination, padding included. Answers the
    // number of bytes written. source is closed when this returns, also when it throws. A source that
    // is not whole blocks throws CipherError naming its length, after the whole blocks were written.
    static std::int64_t Decrypt(support::Stream& source, support::Stream& destination,
                                std::string_view password, const AesKeys& keys);

    // The Base64 text of the ciphertext of bytes, or of text's UTF-8 bytes.
    static std::string Encrypt(std::span<const std::uint8_t> bytes, std::string_view password,
                               const AesKeys& keys);
    static std::string Encrypt(std::string_view text, std::string_view password, const AesKeys& keys);
    // The plaintext of a Base64 ciphertext, with trailing NUL characters (the padding) removed; the
    // bytes are given back as they are (UTF-8 for text that Encrypt took).
    static std::string Decrypt(std::string_view base64, std::string_view password, const AesKeys& keys);
};

}  // namespace metagen
