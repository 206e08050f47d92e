/*
 * Encrypts and decrypts through the stream and text forms of AES and compares the results with
 * known ciphertexts under fixed test keys. Plaintext is filled with zero bytes up to a multiple of
 * 16. The stream form of Decrypt keeps that padding, while the text form carries the ciphertext as
 * Base64 and drops trailing NULs. Encrypt closes its destination and Decrypt closes its source, so
 * the tests read results from the memory stream afterwards with ToVector().
 */
#include "metagen/persist/Aes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagen/persist/CipherError.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/MemoryStream.h"

namespace metagen {
namespace {

using testing::FRESH_SAVE_CIPHERTEXT;
using testing::TEST_PASSWORD;
using testing::TestKeys;
using Bytes = std::vector<std::uint8_t>;

// 13 bytes, three short of a block, so encrypting it always involves padding.
const Bytes FRESH_SAVE{0x92, 0x93, 0xA0, 0x92, 0x00, 0xA0, 0x90, 0x93, 0xA0, 0x92, 0x00, 0xA0, 0x90};

// "Hello, save file! ab" and 12 zero bytes, encrypted as FRESH_SAVE_CIPHERTEXT is (see TestKeys.h),
// then `base64 -w0`.
constexpr const char* HELLO_BASE64 = "Yp69lZsf2dy2mmKVjpaCSDFoWR3fVo0SyZMILyg8aNE=";

// Returns the ciphertext and hands back through read the count that Encrypt reports, which is the
// plaintext length without padding: 13 for FRESH_SAVE, although 16 bytes are written.
Bytes EncryptStream(const Bytes& plaintext, std::int64_t& read) {
    support::MemoryStream source(plaintext);
    support::MemoryStream destination;
    read = AES::Encrypt(source, destination, TEST_PASSWORD, TestKeys());
    EXPECT_FALSE(destination.CanWrite()) << "the destination is closed";
    return destination.ToVector();
}

TEST(AES, EncryptsAFreshSaveToTheKnownAnswerPaddingWithZeros) {
    std::int64_t read = 0;
    EXPECT_EQ(EncryptStream(FRESH_SAVE, read), FRESH_SAVE_CIPHERTEXT);
    EXPECT_EQ(read, 13);
}

TEST(AES, EncryptReadsFromTheSourcePositionOn) {
    Bytes withPrefix{0xEE, 0xEE};
    withPrefix.insert(withPrefix.end(), FRESH_SAVE.begin(), FRESH_SAVE.end());
    support::MemoryStream source(withPrefix);
    // Encryption starts at the current position, so the two EE bytes are left out of both the
    // ciphertext and the returned count.
    source.SetPosition(2);
    support::MemoryStream destination;
    EXPECT_EQ(AES::Encrypt(source, destination, TEST_PASSWORD, TestKeys()), 13);
    EXPECT_EQ(destination.ToVector(), FRESH_SAVE_CIPHERTEXT);
}

TEST(AES, PadsToWholeBlocksAndAddsNothingToWholeBlocks) {
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 32u, 16u * 1024u + 3u}) {
        std::int64_t read = 0;
        const Bytes ciphertext = EncryptStream(Bytes(length, 0x41), read);
        EXPECT_EQ(read, static_cast<std::int64_t>(length));
        // Rounds up to whole blocks with integer division: 17 gives 32 / 16 * 16 = 32, 16 stays 16
        // and 0 stays 0. An extra block after a full one would break this and the known
        // ciphertexts.
        EXPECT_EQ(ciphertext.size(), (length + 15) / 16 * 16) << length;
    }
}

TEST(AES, DecryptGivesThePlaintextWithItsPaddingAndClosesTheSource) {
    support::MemoryStream source(FRESH_SAVE_CIPHERTEXT);
    support::MemoryStream destination;
    // The result is 16, not 13: the ciphertext does not record the original length, so the padding
    // is counted and written too.
    EXPECT_EQ(AES::Decrypt(source, destination, TEST_PASSWORD, TestKeys()), 16);
    EXPECT_FALSE(source.CanRead()) << "the source is closed";
    Bytes padded = FRESH_SAVE;
    padded.resize(16, 0);
    EXPECT_EQ(destination.ToVector(), padded);
}

TEST(AES, DecryptOfPartialBlocksFailsNamingTheLengthAndStillClosesTheSource) {
    Bytes seventeen = FRESH_SAVE_CIPHERTEXT;
    seventeen.push_back(0);
    support::MemoryStream source(seventeen);
    support::MemoryStream destination;
    try {
        AES::Decrypt(source, destination, TEST_PASSWORD, TestKeys());
        FAIL() << "17 bytes decrypted";
    } catch (const CipherError& error) {
        EXPECT_STREQ(error.what(), "AES: the ciphertext of 17 bytes is not a whole number of 16-byte blocks");
    }
    // The source must be closed on the failing path as well, so a caller finds it in the same
    // state whether or not Decrypt throws.
    EXPECT_FALSE(source.CanRead());
}

TEST(AES, AnotherPasswordOrOtherKeysGiveOtherBytes) {
    support::MemoryStream source(FRESH_SAVE_CIPHERTEXT);
    support::MemoryStream wrongPassword;
    // A different password is not reported as an error here; the call returns and only the bytes
    // differ.
    AES::Decrypt(source, wrongPassword, "other", TestKeys());
    EXPECT_NE(wrongPassword.ToVector(), Bytes(FRESH_SAVE_CIPHERTEXT.size()));
    EXPECT_NE(Bytes(wrongPassword.Data().begin(), wrongPassword.Data().begin() + 13), FRESH_SAVE);

    AesKeys otherSalt = TestKeys();
    // Changing one character of the salt key is enough to change the ciphertext of the same text
    // and password.
    otherSalt.SaltKey[0] = '1';
    EXPECT_NE(AES::Encrypt(std::string_view("same text"), TEST_PASSWORD, otherSalt),
              AES::Encrypt(std::string_view("same text"), TEST_PASSWORD, TestKeys()));
}

TEST(AES, TextFormsUseBase64AndDropTrailingNuls) {
    EXPECT_EQ(AES::Encrypt(std::string_view("Hello, save file! ab"), TEST_PASSWORD, TestKeys()),
              HELLO_BASE64);
    const std::string_view text = "Hello, save file! ab";
    const Bytes bytes(text.begin(), text.end());
    EXPECT_EQ(AES::Encrypt(std::span<const std::uint8_t>(bytes), TEST_PASSWORD, TestKeys()), HELLO_BASE64);
    // The 20 characters were padded with 12 zero bytes to 32, and those are removed again here.
    // Text that itself ended in NUL characters would lose them the same way.
    EXPECT_EQ(AES::Decrypt(HELLO_BASE64, TEST_PASSWORD, TestKeys()), "Hello, save file! ab");
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string_view("caf\xC3\xA9"), "p", TestKeys()), "p", TestKeys()),
              "caf\xC3\xA9");
    // Empty text makes no blocks, so the Base64 result is empty too.
    EXPECT_EQ(AES::Encrypt(std::string_view(""), TEST_PASSWORD, TestKeys()), "");
}

TEST(AES, DecryptOfMalformedTextThrowsCipherError) {
    // The inputs fail for different reasons: abc is not a multiple of four characters, the second
    // ends in a shortened last group, the third contains a character outside the Base64 alphabet,
    // and AAAAAAAA is proper Base64 but gives 6 bytes, which is not a whole block. All must
    // surface as the same exception type.
    for (const char* text : {"abc", "Yp69lZsf2dy2mmKVjpaCSDFoWR3fVo0SyZMILyg8aN==",
                             "Yp69lZsf!dy2mmKVjpaCSDFoWR3fVo0SyZMILyg8aNE=", "AAAAAAAA"}) {
        EXPECT_THROW(AES::Decrypt(text, TEST_PASSWORD, TestKeys()), CipherError) << text;
    }
}

}  // namespace
}  // namespace metagen
