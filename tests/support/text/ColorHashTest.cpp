#include "support/text/ColorHash.h"

#include <gtest/gtest.h>

namespace support {
namespace {

// The hashes were worked out step by step apart from this code; the channels are (byte - min) *
// 0.75 / (max - min) of the hash's three low bytes.
TEST(ColorHash, JenkinsHashOfKnownValues) {
    EXPECT_EQ(Extensions::JenkinsHash(0), 0x6B4ED927u);
    EXPECT_EQ(Extensions::JenkinsHash(1), 0xB48681B6u);
    EXPECT_EQ(Extensions::JenkinsHash(0xFFFFFFFFu), 0xFE64C182u);
}

TEST(ColorHash, AsColorStretchesTheHashBytes) {
    struct Case {
        std::int32_t number;
        glm::vec4 expected;
    };
    const Case cases[] = {
        {0, {0.0f, 0.75f, 39.0f * 0.75f / 178.0f, 1.0f}},   // bytes 39, 217, 78
        {1, {0.75f, 0.0f, 5.0f * 0.75f / 53.0f, 1.0f}},     // bytes 182, 129, 134
        {42, {45.0f * 0.75f / 120.0f, 0.75f, 0.0f, 1.0f}},  // bytes 112, 187, 67
        {-1, {30.0f * 0.75f / 93.0f, 0.75f, 0.0f, 1.0f}},   // bytes 130, 193, 100
        {3982, {0.75f, 0.0f, 0.0f, 1.0f}},                  // bytes 0xE9 three times
    };
    for (const Case& c : cases) {
        const glm::vec4 color = Extensions::AsColor(c.number);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(color[i], c.expected[i]) << c.number << " channel " << i;
    }
}

}  // namespace
}  // namespace support
