#pragma once

#include <cstdint>
#include <vector>

#include "metagen/persist/AesKeys.h"

namespace metagen::testing {

// Keys of the tests' own, so that the known answers below do not depend on the shipped deployment.
inline AesKeys TestKeys() {
    return {"0123456789abcdef", "fedcba9876543210"};
}
inline constexpr const char* TEST_PASSWORD = "device-secret";

// A fresh DataSave in MessagePack (13 bytes) followed by its 3 bytes of zero padding, encrypted with
// TestKeys and TEST_PASSWORD. Computed outside the code:
//   key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:device-secret
//         -kdfopt salt:0123456789abcdef -kdfopt iter:1000 PBKDF2 | tr -d :)
//   (key = D79D2992F89C2C1BA28C5C77CBB4112C)
//   printf '\x92\x93\xa0\x92\x00\xa0\x90\x93\xa0\x92\x00\xa0\x90\x00\x00\x00' |
//     openssl enc -aes-128-cbc -nopad -K $key -iv $(printf fedcba9876543210 | xxd -p)
inline const std::vector<std::uint8_t> FRESH_SAVE_CIPHERTEXT{0x07, 0x86, 0xab, 0xb6, 0x2c, 0x1d, 0x6f, 0x18,
                                                             0x86, 0x2c, 0x50, 0xef, 0x27, 0xfd, 0x88, 0xbf};

}  // namespace metagen::testing
