/*
 * Checks the value that pairs an item id with a progress figure: construction, adding, completion,
 * JSON in both directions and the test for whether a progress names an item. The constructor
 * accepts out-of-range values as they are, and AddProgress brings them into 0..1.
 */
#include "game/progress/ItemRewardProgress.h"

#include <gtest/gtest.h>

#include "engine/reflect/Json.h"

namespace game {
namespace {

TEST(ItemRewardProgress, TheConstructorKeepsBothValuesUnclamped) {
    const ItemRewardProgress ahead(7, 1.5f);
    EXPECT_EQ(ahead.ItemConfigID(), 7);
    EXPECT_EQ(ahead.Progress(), 1.5f);
    EXPECT_EQ(ItemRewardProgress(-3, -0.25f).Progress(), -0.25f);
}

TEST(ItemRewardProgress, AddProgressClampsToZeroAndOne) {
    struct Case {
        float start, added, progress;
        bool completed;
    };
    const Case cases[] = {
        {0.2f, -0.5f, 0.0f, false},  // below 0
        {0.6f, 0.7f, 1.0f, true},    // above 1
        {0.2f, 0.3f, 0.5f, false},   // inside
        {0.5f, 0.5f, 1.0f, true},    // exactly 1
        {0.0f, 0.0f, 0.0f, false},
        {1.5f, 0.0f, 1.0f, true},  // an unclamped start is clamped by the first add
        {-2.0f, 0.5f, 0.0f, false},
    };
    for (const Case& c : cases) {
        ItemRewardProgress progress(7, c.start);
        // The sum is clamped, not the amount added: 0.6 + 0.7 = 1.3 becomes 1, and -2 + 0.5 = -1.5
        // becomes 0.
        progress.AddProgress(c.added);
        EXPECT_FLOAT_EQ(progress.Progress(), c.progress) << c.start << " + " << c.added;
        EXPECT_EQ(progress.IsCompleted(), c.completed) << c.start << " + " << c.added;
        EXPECT_EQ(progress.ItemConfigID(), 7);
    }
}

TEST(ItemRewardProgress, IsCompletedFromOneOn) {
    EXPECT_FALSE(ItemRewardProgress(7, 0.999f).IsCompleted());
    EXPECT_TRUE(ItemRewardProgress(7, 1.0f).IsCompleted());
    EXPECT_TRUE(ItemRewardProgress(7, 1.5f).IsCompleted());
}

TEST(ItemRewardProgress, WritesAndReadsItsJsonThroughItsFields) {
    const ItemRewardProgress progress(7, 0.5f);
    // Compares the exact text, which fixes key names and order; 0.5 has an exact binary form, so
    // no rounding digits appear.
    EXPECT_EQ(engine::ToJson(progress).dump(), R"({"_itemConfigID":7,"_progress":0.5})");
    ItemRewardProgress read(0, 0);
    engine::FromJson(nlohmann::json::parse(R"({"_itemConfigID": 12, "_progress": 0.25})"), read);
    EXPECT_EQ(read, ItemRewardProgress(12, 0.25f));
}

TEST(ItemRewardProgress, HaveItemRewardProgressNeedsAProgressNamingAnItem) {
    EXPECT_FALSE(HaveItemRewardProgress(std::nullopt));
    EXPECT_FALSE(HaveItemRewardProgress(ItemRewardProgress(0, 0.5f))) << "id 0 is no item";
    EXPECT_TRUE(HaveItemRewardProgress(ItemRewardProgress(7, 0)));
    // A negative id still names an item: zero is the id that means none.
    EXPECT_TRUE(HaveItemRewardProgress(ItemRewardProgress(-1, 0)));
}

}  // namespace
}  // namespace game
