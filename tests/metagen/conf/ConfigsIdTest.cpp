/*
 * Checks the two sources of config ids: Configs::ID, which hashes a name, and GenId, which counts
 * upward from a fixed start.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "metagen/conf/Configs.h"
#include "metagen/hash/Crc32.h"

namespace {

using metagen::Configs;

// The mask keeps the low 28 bits, so a name's id stays below 0x10000000 and cannot meet a
// generated id, which starts at 0x20000000.
std::uint32_t Crc28Of(std::string_view text) {
    return metagen::Crc32::Compute(
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) &
           0x0FFFFFFFu;
}

TEST(ConfigsId, IsTheCrc28OfTheNameAfterTheMarkerWithConfJs) {
    EXPECT_EQ(Configs::ID("?a"), Crc28Of("a.conf.js"));
    EXPECT_EQ(Configs::ID("@a"), Configs::ID("?a"));
    EXPECT_EQ(Configs::ID("@levels/a"), Crc28Of("levels/a.conf.js"));
    EXPECT_EQ(Configs::ID("@"), Crc28Of(".conf.js"));
    EXPECT_EQ(Configs::ID(""), Crc28Of(".conf.js"));
}

TEST(ConfigsId, TakesNonAsciiAsQuestionMarksAndAWholeFirstCharacter) {
    // "é" is two UTF-8 bytes but one character: dropping it leaves "a".
    EXPECT_EQ(Configs::ID("\xC3\xA9"
                          "a"),
              Crc28Of("a.conf.js"));
    // The two bytes of "é" become one question mark, so replacement goes by character, not by
    // byte.
    EXPECT_EQ(Configs::ID("@caf\xC3\xA9"), Crc28Of("caf?.conf.js"));
}

TEST(ConfigsId, AcceptsNamesLongerThanAnyScratchBuffer) {
    const std::string name(1000, 'n');
    EXPECT_EQ(Configs::ID("@" + name), Crc28Of(name + ".conf.js"));
}

TEST(ConfigsId, GeneratedIdsCountUpFromMinGenId) {
    // The counter is shared by the whole program, so it is reset before use. last_gen_id holds the
    // next id to hand out, not the last one given.
    Configs::ResetGenIds();
    EXPECT_EQ(Configs::GenId(), 0x20000000u);
    EXPECT_EQ(Configs::GenId(), 0x20000001u);
    EXPECT_EQ(Configs::last_gen_id, 0x20000002u);
    Configs::ResetGenIds();
    EXPECT_EQ(Configs::GenId(), Configs::MIN_GEN_ID);
}

}  // namespace
