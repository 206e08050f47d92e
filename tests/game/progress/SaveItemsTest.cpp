/*
 * Checks how Save tracks purchased and used items, and how it stores reward progress. Each test
 * gets its own temporary directory, store and Save; outcomes are read through Save's queries, the
 * store's strings and the log, where "Player save updated" marks a write of the record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Preferences.h"
#include "game/progress/ProgressCatalogue.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

// A second kind of item, so that "the same type" has something to differ from.
class Hat final : public Item {};

template <class T>
std::shared_ptr<const Item> Make(std::int32_t id) {
    // Held as a non-const T while the id is set, then handed out as a pointer to const Item, with
    // the exact type still known at run time.
    auto item = std::make_shared<T>();
    item->instanceId = id;
    return item;
}

class SaveItems : public ::testing::Test {
protected:
    SaveItems() : _echo(support::PlatformLog::SetEcho(false)) {}
    ~SaveItems() override { support::PlatformLog::SetEcho(_echo); }

    support::testing::TemporaryDirectory temp;
    // Declaration order matters here: the store needs the directory's path, and the Save needs
    // both the store and the catalogue.
    engine::Preferences store{temp.Path()};
    LevelSettings catalogue = testing::ProgressCatalogue();
    Save save{store, catalogue};
    support::PlatformLog::Capture log;

private:
    bool _echo;
};

TEST_F(SaveItems, OneUsedItemPerExactTypeAndARemovedItemHandsOverToTheNextOfItsType) {
    const auto board = Make<Item>(1), otherBoard = Make<Item>(2), hat = Make<Hat>(3), otherHat = Make<Hat>(4);
    for (const auto& item : {board, otherBoard, hat, otherHat}) save.AddPurchasedItem(item);
    save.UseItem(board);
    save.UseItem(hat);
    save.UseItem(otherBoard);  // replaces the used Item, not the Hat
    EXPECT_FALSE(save.IsUsedItem(1));
    EXPECT_TRUE(save.IsUsedItem(2));
    EXPECT_TRUE(save.IsUsedItem(3));
    ASSERT_EQ(save.GetUsedItemsConfigs<Hat>().size(), 1u);
    EXPECT_EQ(save.GetUsedItemsConfigs<Hat>().front()->InstanceID(), 3);
    // The query matches derived types as well, so it returns otherBoard and hat, although use is
    // exclusive per exact type.
    EXPECT_EQ(save.GetUsedItemsConfigs<Item>().size(), 2u) << "a Hat is an Item too";
    EXPECT_TRUE(log.Contains("Player save updated")) << "UseItem writes the record";

    // UseItem has already logged a write; without clearing, the check for no write would fail.
    log.Clear();
    save.RemoveItem(hat);
    EXPECT_FALSE(save.HaveItem(3));
    EXPECT_TRUE(save.IsUsedItem(4)) << "the other hat comes into use";
    EXPECT_FALSE(log.Contains("Player save updated")) << "no write when another takes over";
    save.RemoveItem(otherHat);
    // Removing an item that is already gone is allowed and changes nothing the checks below see.
    save.RemoveItem(otherHat);
    EXPECT_FALSE(save.HaveItem(4));
    EXPECT_TRUE(log.Contains("Player save updated")) << "the last of its type: written";
}

TEST_F(SaveItems, RewardProgressIsStoredAsJson) {
    EXPECT_FALSE(save.HaveItemRewardProgress());
    save.SaveLevelRewardProgress();
    // With no progress set, the JSON text null is stored, not an empty string.
    EXPECT_EQ(store.GetString("levelRewardProgress"), "null");
    save.ItemRewardProgress = game::ItemRewardProgress(0, 0.5f);
    EXPECT_FALSE(save.HaveItemRewardProgress()) << "id 0 names no item";
    save.ItemRewardProgress = game::ItemRewardProgress(41, 0.25f);
    EXPECT_TRUE(save.HaveItemRewardProgress());
    save.SaveLevelRewardProgress();
    EXPECT_EQ(store.GetString("levelRewardProgress"), R"({"_itemConfigID":41,"_progress":0.25})");
}

}  // namespace
}  // namespace game
