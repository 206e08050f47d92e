/*
 * Checks that SkullID starts with no ids and that its list passes through JSON unchanged.
 */
#include "game/progress/SkullID.h"

#include <gtest/gtest.h>

#include "engine/reflect/Json.h"

namespace game {
namespace {

TEST(SkullID, StartsEmptyAndKeepsItsIdsThroughJson) {
    EXPECT_TRUE(SkullID().ids.empty());
    EXPECT_EQ(engine::ToJson(SkullID()).dump(), R"({"ids":[]})");
    SkullID read;
    // Covers a negative id and the largest 32-bit one, both of which must survive the round trip.
    engine::FromJson(nlohmann::json::parse(R"({"ids": [3, -1, 2147483647]})"), read);
    EXPECT_EQ(read.ids, (std::vector<std::int32_t>{3, -1, 2147483647}));
    EXPECT_EQ(engine::ToJson(read).dump(), R"({"ids":[3,-1,2147483647]})");
}

}  // namespace
}  // namespace game
