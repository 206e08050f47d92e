/*
 * Holds the hash, key derivation, cipher and random functions to known results, mostly by
 * comparing hexadecimal text, which reads well in a failure. Aes128Cbc is an object with state: it
 * is made for one direction with a key and a starting block, and successive Process calls continue
 * the same chain. The error cases check that sizes are verified, and the random test checks only
 * what can be said without knowing the output.
 */
#include "support/crypto/Crypto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support::crypto {
namespace {

// Takes two digits at a time, so "2b7e" gives 0x2b and 0x7e. A single digit left at the end is
// dropped, and std::stoi throws when a pair does not start with a number.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

// A template, so that it takes a digest of whatever byte container type as well as a vector. The
// high half of a byte comes first: 0xba gives "b", then "a".
template <class Bytes>
std::string ToHex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0x0F];
    }
    return text;
}

// Published test vectors, so that every platform's library is held to the same bytes.
TEST(Crypto, Sha256MatchesTheStandardVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Crypto, Pbkdf2HmacSha1MatchesTheStandardVectors) {
    struct Case {
        std::uint32_t iterations;
        std::string key;
    };
    const std::string salt = "salt";
    const std::vector<std::uint8_t> saltBytes(salt.begin(), salt.end());
    // One iteration checks the first round alone, two check that rounds are combined, and 4096
    // checks a long loop. The key length of 20 bytes is exactly one SHA-1 output, so a single
    // derived block is covered.
    for (const Case& c : {Case{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
                          Case{2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
                          Case{4096, "4b007901b765489abead49d926f721d065a429c1"}}) {
        std::vector<std::uint8_t> key(20);
        Pbkdf2HmacSha1("password", saltBytes, c.iterations, key);
        EXPECT_EQ(ToHex(key), c.key) << c.iterations << " iterations";
    }
}

// The first two blocks of the CBC-AES128 example, given one call at a time: the chaining carries.
TEST(Crypto, AesCbcChainsAcrossCallsBothWays) {
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string cipherHex = "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2";
    // A span of fixed size does not check the length of its source, so the vector must hold at
    // least that many bytes and outlive the span.
    const std::span<const std::uint8_t, AES128_KEY_BYTES> keySpan(key.data(), AES128_KEY_BYTES);
    const std::span<const std::uint8_t, AES_BLOCK_BYTES> ivSpan(iv.data(), AES_BLOCK_BYTES);

    Aes128Cbc encrypt(Aes128Cbc::Direction::Encrypt, keySpan, ivSpan);
    std::vector<std::uint8_t> out(plain.size());
    encrypt.Process({plain.data(), 16}, {out.data(), 16});
    // The second block is mixed with the cipher text of the first. Had the object gone back to the
    // starting block, the last 16 bytes would differ from the expected text.
    encrypt.Process({plain.data() + 16, 16}, {out.data() + 16, 16});
    EXPECT_EQ(ToHex(out), cipherHex);

    Aes128Cbc decrypt(Aes128Cbc::Direction::Decrypt, keySpan, ivSpan);
    std::vector<std::uint8_t> back(out.size());
    // Both blocks go through in one call here, so the result must not depend on how the data is
    // split.
    decrypt.Process(out, back);
    EXPECT_EQ(back, plain);
}

TEST(Crypto, AesCbcRefusesWhatIsNotWholeBlocks) {
    // 17 bytes are one whole block and one byte over.
    const std::vector<std::uint8_t> key(AES128_KEY_BYTES), iv(AES_BLOCK_BYTES), input(17);
    Aes128Cbc cipher(Aes128Cbc::Direction::Encrypt, std::span<const std::uint8_t, AES128_KEY_BYTES>(key),
                     std::span<const std::uint8_t, AES_BLOCK_BYTES>(iv));
    std::vector<std::uint8_t> output(input.size());
    EXPECT_THROW(cipher.Process(input, output), CryptoError);
    std::vector<std::uint8_t> shortOutput(16);
    // Here the input is a whole block but the output has room for only 8 bytes, which must be
    // refused before anything is written past its end.
    EXPECT_THROW(cipher.Process({input.data(), 16}, {shortOutput.data(), 8}), CryptoError);
}

TEST(Crypto, RandomBytesFillTheWholeBufferAndDifferEachTime) {
    std::vector<std::uint8_t> first(600), second(600);
    RandomBytes(first);
    RandomBytes(second);
    // Two equal fills of 600 random bytes are so unlikely that equality would mean a repeated or
    // missing source.
    EXPECT_NE(first, second);
    // 600 random bytes all zero in their last quarter would mean a part was left unfilled.
    EXPECT_THAT(std::vector<std::uint8_t>(first.end() - 150, first.end()), testing::Contains(testing::Ne(0)));
}

}  // namespace
}  // namespace support::crypto
