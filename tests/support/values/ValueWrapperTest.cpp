/*
 * Checks a value that lives elsewhere and is reached through a read callback and a write callback.
 */
#include "support/values/ValueWrapper.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

TEST(ValueWrapper, ReadsAndWritesThroughTheCallbacks) {
    std::string stored = "old";
    int reads = 0;
    ValueWrapper<std::string> value(
        [&] {
            ++reads;
            return stored;
        },
        [&](const std::string& v) { stored = v + "!"; });
    // The write callback adds "!", so the second read shows what was stored, not what was passed
    // in.
    EXPECT_EQ(value.Value(), "old");
    value.Value("new");
    EXPECT_EQ(stored, "new!");
    EXPECT_EQ(value.Value(), "new!");
    // One call for each of the two reads: nothing is cached, and writing does not read.
    EXPECT_EQ(reads, 2);
}

TEST(ValueWrapper, RefusesAMissingCallback) {
    EXPECT_THROW(ValueWrapper<int>(nullptr, [](const int&) {}), std::invalid_argument);
    EXPECT_THROW(ValueWrapper<int>([] { return 1; }, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace support
