/*
 * Checks the named physics layers, the mask that holds one bit per layer, and how masks are
 * written in JSON. The first tests look at names and bits directly. The JSON tests wrap a mask in
 * a small reflected struct, since the errors to be checked name a field within a file, and run it
 * through FromJson and ToJson.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/LayerMaskCodec.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/ReflectError.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

TEST(PhysicsLayersTest, NamesTheLayersTemplatesUse) {
    // Default is layer 0, so a found layer can't be told from a missing one by its number; Find
    // gives an empty optional for an unknown name. Names must match exactly, including case and
    // spaces.
    EXPECT_EQ(PhysicsLayers::Find("Default"), 0);
    EXPECT_EQ(PhysicsLayers::Find("Loot"), PhysicsLayers::LOOT);
    EXPECT_EQ(PhysicsLayers::Find("Enemy"), PhysicsLayers::ENEMY);
    for (const char* unknown : {"loot", "Lot", "", "Loot "})
        EXPECT_FALSE(PhysicsLayers::Find(unknown)) << unknown;
    EXPECT_EQ(PhysicsLayers::NameOf(PhysicsLayers::ENEMY), "Enemy");
    // Layers 12 and 31 exist but have no name, while -1 and 32 are out of range; all four give an
    // empty name.
    for (const std::int32_t unnamed : {12, 31, -1, 32})
        EXPECT_EQ(PhysicsLayers::NameOf(unnamed), "") << unnamed;
    EXPECT_EQ(PhysicsLayers::KnownNames(), "Default, Loot, Enemy");
}

TEST(LayerMaskTest, HoldsOneBitPerLayer) {
    const LayerMask mask = LayerMask::OfLayer(PhysicsLayers::LOOT) | LayerMask::OfLayer(31);
    EXPECT_TRUE(mask.Contains(PhysicsLayers::LOOT));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(PhysicsLayers::DEFAULT));
    // Numbers outside 0..31 have no bit. They need a check of their own, because in C++ shifting a
    // 32-bit value by a negative count or by 32 is undefined.
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_TRUE(LayerMask::OfLayer(32).IsEmpty());
    EXPECT_TRUE(LayerMask::Everything().Contains(17));
}

TEST(LayerMaskTest, AnUnknownNameIsLeftOutWithAnErrorNamingIt) {
    support::PlatformLog::Capture log;
    // SetEcho returns the previous setting, which is put back below so that later tests aren't
    // affected.
    const bool echo = support::PlatformLog::SetEcho(false);
    const LayerMask mask = LayerMask::FromNames({"Loot", "Enemies"});
    support::PlatformLog::SetEcho(echo);
    // The unknown name costs only itself; the mask still holds the layer that was recognised.
    EXPECT_EQ(mask, LayerMask::OfLayer(PhysicsLayers::LOOT));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, support::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "Unknown physics layer \"Enemies\": the named layers are Default, Loot, Enemy");
}

struct Masked {
    LayerMask mask;

    // The reflection code calls this with a visitor, which receives the JSON name of each field
    // and where to find it.
    template <class V>
    static void Fields(V& v) {
        v("mask", &Masked::mask);
    }
};

struct MaskCase {
    std::string json;
    std::uint32_t bits;  // when read
    std::string error;   // else
};

class LayerMaskJsonTest : public testing::TestWithParam<MaskCase> {};

TEST_P(LayerMaskJsonTest, ReadsLayerNamesAndNumbersOrNamesTheFileAndField) {
    Masked record;
    // The placeholder tells "nothing was thrown" apart from an exception with an empty message.
    std::string error = "no error";
    try {
        // The file name is passed in just to head the error message; nothing is opened.
        FromJson(nlohmann::json::parse(R"({"mask": )" + GetParam().json + "}"), record, "Player.json");
    } catch (const ReflectError& raised) {
        error = raised.what();
    }
    if (GetParam().error.empty()) {
        EXPECT_EQ(error, "no error");
        EXPECT_EQ(record.mask.Bits(), GetParam().bits);
    } else {
        EXPECT_EQ(error, GetParam().error);
    }
}

// Loot is layer 1 and Enemy layer 2, hence 0b110. Names and numbers may be mixed: Default and 31
// set the lowest and highest bits, 0x80000001. A repeated name sets the same bit again, and an
// empty array is a valid mask of nothing.
INSTANTIATE_TEST_SUITE_P(
    LayerMask, LayerMaskJsonTest,
    testing::Values(
        MaskCase{R"(["Loot", "Enemy"])", 0b110, ""}, MaskCase{R"([])", 0, ""},
        MaskCase{R"(["Default", 31])", 0x80000001u, ""}, MaskCase{R"(["Loot", "Loot"])", 0b10, ""},
        MaskCase{
            R"(["Loot", "Enemmy"])", 0,
            "Player.json: /mask/1: expected a layer name (Default, Loot, Enemy) or number, got unknown layer "
            "\"Enemmy\""},
        MaskCase{R"([32])", 0, "Player.json: /mask/0: expected a layer number in 0..31, got 32"},
        MaskCase{R"([-1])", 0, "Player.json: /mask/0: expected a layer number in 0..31, got -1"},
        MaskCase{
            R"([1.5])", 0,
            "Player.json: /mask/0: expected a layer name (Default, Loot, Enemy) or number, got a number"},
        MaskCase{R"("Loot")", 0, "Player.json: /mask: expected an array of layer names, got a string"}));

TEST(LayerMaskJsonTest, WritesNamedLayersByNameAndTheOthersByNumber) {
    // The mask is put together out of order, but it is written by rising layer number: Default
    // (0), Enemy (2), then 12, which has no name and stays a number.
    const Masked record{LayerMask::OfLayer(12) | LayerMask::FromNames({"Enemy", "Default"})};
    EXPECT_EQ(ToJson(record), nlohmann::json::parse(R"({"mask": ["Default", "Enemy", 12]})"));
    Masked back;
    FromJson(ToJson(record), back);
    EXPECT_EQ(back.mask, record.mask);
}

}  // namespace
}  // namespace engine
