/*
 * Loads Item and ShopItem resources from JSON and checks their fields, defaults, shared references
 * and error messages. The fixture registers the item types, and Make builds a Resources over two
 * layers: files a test supplies in memory, then the fixture folder on disk. Tests load through
 * that object and inspect both the result and the captured error lines. A reference to a missing
 * item is tolerated and reported, while a malformed item is refused altogether.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/LayeredFileSource.h"
#include "engine/reflect/Resources.h"
#include "game/progress/Item.h"
#include "game/progress/ItemTypes.h"
#include "game/progress/ShopItem.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

const std::string FIXTURES = std::string(DW_SOURCE_DIR) + "/tests/game/progress/fixtures/Resources";

class ItemTypesTest : public testing::Test {
protected:
    ItemTypesTest() {
        // Registration comes before any load, since the JSON names its type as a string such as
        // "Item".
        RegisterItemTypes();
        support::PlatformLog::SetEcho(false);
    }
    ~ItemTypesTest() override { support::PlatformLog::SetEcho(true); }

    // Keys of the map carry the .json extension, whereas Load is given the path without it.
    engine::Resources Make(std::map<std::string, std::string> files = {}) {
        // Files a test writes in memory, in front of the fixture folder.
        std::vector<std::unique_ptr<engine::FileSource>> layers;
        layers.push_back(std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
        layers.push_back(std::make_unique<engine::FolderFileSource>(FIXTURES));
        return engine::Resources(std::make_unique<engine::LayeredFileSource>(std::move(layers)));
    }
    // Keeps Error lines only, so a test can demand an exact count without other log levels
    // disturbing it.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.level == support::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    support::PlatformLog::Capture log;
};

TEST_F(ItemTypesTest, LoadsAnItemWithItsViewIconGradeAndId) {
    engine::Resources resources = Make();
    const auto hat = resources.Load<Item>("Items/Hat");
    ASSERT_TRUE(hat) << testing::PrintToString(ErrorLines());
    EXPECT_EQ(hat->InstanceID(), 41);
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value; reading it through a signed
    // 32-bit integer would lose it.
    EXPECT_EQ(hat->Grade(), 4294967295u) << "the whole unsigned range";
    EXPECT_EQ(hat->Icon().Path(), "Icons/Hat");
    ASSERT_TRUE(hat->View());
    EXPECT_EQ(hat->View().Path(), "Items/HatView");
    EXPECT_EQ(hat->View()->Nodes().front().name, "HatView");
    // Compares pointers: the view reached through the item and the template loaded by path are one
    // object.
    EXPECT_EQ(hat->View().Shared(), resources.Load<engine::Template>("Items/HatView"));
    EXPECT_EQ(Item::TypeID, 111112);
    EXPECT_EQ(metagen::BaseConf::TypeID, 111111);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ItemTypesTest, AShopItemSellsTheSameSharedItem) {
    engine::Resources resources = Make();
    const auto offer = resources.Load<ShopItem>("Shop/HatOffer");
    ASSERT_TRUE(offer) << testing::PrintToString(ErrorLines());
    EXPECT_EQ(offer->Price(), 150);
    EXPECT_EQ(offer->BoughtSprite().Path(), "Icons/HatBought");
    EXPECT_EQ(offer->UnboughtSprite().Path(), "Icons/HatLocked");
    ASSERT_TRUE(offer->Item());
    EXPECT_EQ(offer->Item(), resources.Load<Item>("Items/Hat"));
    // Two offers naming the same item must share one instance, so pointer equality can stand for
    // item equality.
    EXPECT_EQ(offer->Item(), resources.Load<ShopItem>("Shop/CapOffer")->Item()) << "one Item for both offers";
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ItemTypesTest, FieldsLeftOutKeepTheirDefaults) {
    // Plain exists only in memory, while CapOffer below falls through to the fixture folder.
    engine::Resources resources = Make({{"Items/Plain.json", R"({"type": "Item"})"}});
    const auto plain = resources.Load<Item>("Items/Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->InstanceID(), 0);
    EXPECT_EQ(plain->Grade(), 0u);
    EXPECT_FALSE(plain->Icon());
    EXPECT_FALSE(plain->View());
    const auto offer = resources.Load<ShopItem>("Shop/CapOffer");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->BoughtSprite());
    EXPECT_FALSE(offer->UnboughtSprite());
}

TEST_F(ItemTypesTest, AShopItemWhoseItemIsMissingLoadsWithoutItAndSaysWhich) {
    engine::Resources resources =
        Make({{"Shop/Lost.json",
               R"({"type": "ShopItem", "price": 5, "itemConfig": {"resource": "Items/Gone"}})"}});
    const auto offer = resources.Load<ShopItem>("Shop/Lost");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->Item());
    // The reference keeps its path although nothing was loaded, so the missing resource can still
    // be named.
    EXPECT_EQ(offer->itemConfig.Path(), "Items/Gone");
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find("Items/Gone"), std::string::npos) << ErrorLines()[0];
}

TEST_F(ItemTypesTest, RefusesMalformedItemsNamingFileAndPlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The grades sit just outside both ends of the range: -1 below 0, and 4294967296 one above the
    // maximum. The other rows cover a wrong JSON type, a bare string for an image, an unknown
    // field and a mismatched type name.
    const Case cases[] = {
        {R"({"type": "Item", "_grade": -1})",
         "Items/Bad.json: /_grade: expected an integer in 0..4294967295"},
        {R"({"type": "Item", "_grade": 4294967296})",
         "Items/Bad.json: /_grade: expected an integer in 0..4294967295"},
        {R"({"type": "Item", "instanceId": "41"})", "Items/Bad.json: /instanceId: expected an integer"},
        {R"({"type": "Item", "_icon": "Icons/Hat"})", "Items/Bad.json: /_icon: expected an image reference"},
        {R"({"type": "Item", "grade": 1})", "Items/Bad.json: /grade: unknown field"},
        {R"({"type": "ShopItem"})", "Items/Bad.json: /type: expected \"Item\", got \"ShopItem\""},
    };
    for (const Case& c : cases) {
        // Clearing the log and making a new Resources for each row keeps the rows apart: the same
        // path is read afresh and exactly one error belongs to it.
        log.Clear();
        engine::Resources resources = Make({{"Items/Bad.json", c.json}});
        EXPECT_FALSE(resources.Load<Item>("Items/Bad")) << c.json;
        ASSERT_EQ(ErrorLines().size(), 1u) << c.json;
        EXPECT_NE(ErrorLines()[0].find(c.expected), std::string::npos) << ErrorLines()[0];
    }
}

}  // namespace
}  // namespace game
