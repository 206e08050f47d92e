/*
 * Fixes the text form of a save result, its conversion to a code or number, and which code counts
 * as success. Logs and other tests compare these texts, so a change in wording shows up here
 * first.
 */
#include "metagen/persist/PersistError.h"

#include <gtest/gtest.h>

namespace metagen {
namespace {

TEST(PersistError, TextFormGivesBytesOnSuccessAndTheDescriptionOtherwise) {
    const std::vector<std::pair<PersistError, std::string>> cases{
        {PersistError::Ok(13), "OK, 13 bytes"},
        {PersistError::Ok(0), "OK, 0 bytes"},
        {PersistError::Failure(PersistCode::NO_FILE, {}), "NO_FILE()"},
        {PersistError::Failure(PersistCode::NO_SECRET, "secret is empty"), "NO_SECRET(secret is empty)"},
        {PersistError::Failure(PersistCode::IO_ERR_DISK_FULL, "IO write error: x"),
         "IO_ERR_DISK_FULL(IO write error: x)"},
        {PersistError{static_cast<PersistCode>(9), "odd", 0}, "UNKNOWN(odd)"},
    };
    // The last case holds code 9, outside the codes 0 to 6 used below. It must still give a text,
    // with UNKNOWN in place of a name.
    for (const auto& [error, text] : cases) EXPECT_EQ(error.ToString(), text);
}

TEST(PersistError, ConvertsToItsCodeAndOnlyOkIsOk) {
    // Builds each result by hand with 0 bytes, so that IsOk can rest on the code alone.
    for (std::int32_t value = 0; value <= 6; ++value) {
        const PersistError error{static_cast<PersistCode>(value), "d", 0};
        EXPECT_EQ(error.IsOk(), value == 0) << value;
        EXPECT_EQ(static_cast<PersistCode>(error), static_cast<PersistCode>(value));
        EXPECT_EQ(static_cast<std::int32_t>(error), value);
    }
    EXPECT_TRUE(PersistError::Failure(PersistCode::DATA_ERR, "x") == PersistCode::DATA_ERR);
    EXPECT_EQ(PersistError::Failure(PersistCode::DATA_ERR, "x").Bytes, 0);
}

}  // namespace
}  // namespace metagen
