/*
 * Compares the text of msgpack dump, character by character, with what known bytes should give.
 * The bytes come either from a save serialised by the game's own writer or from literal arrays, go
 * into a temporary file and are dumped by the tool. Broken inputs show that values read before a
 * fault are still printed, followed by the fault's offset.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunMetagen.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/Meta.h"
#include "support/io/MemoryStream.h"

using tools::testing::RunMetagen;

namespace {

// A file of these bytes in the temporary directory for one test, removed afterwards.
struct TempFile {
    // Two files alive at the same time need different names, since they share one directory and
    // prefix. The stream closes before the constructor returns, so the tool sees the whole file.
    TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
        : path(::testing::TempDir() + "msgpack_command_" + name) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A copy would delete the file when the first of the two is destroyed, so objects of this type
    // should not be copied.
    ~TempFile() { std::filesystem::remove(path); }
    const std::string path;
};

// Sets just enough to make the dump interesting: a quote that has to be escaped, 300, which needs
// 16 bits, and -200, which does not fit in a signed byte. The item's proto_id and the whole remote
// half keep their defaults.
std::vector<std::uint8_t> SaveBytes() {
    game::DataSave save;
    save.local->ext_id = "e\"1";
    save.local->player.id = 300;
    game::DataItem item;
    item.id = 1;
    item.amount = -200;
    save.local->items.push_back(item);
    support::MemoryStream stream;
    metagen::MsgPackDataWriter writer(stream);
    metagen::Meta::Sync(metagen::MetaSyncContext::NewForWrite(writer), save);
    return stream.ToVector();
}

}  // namespace

TEST(MsgpackCommand, DumpPrintsOneValuePerLineIndentedByNesting) {
    const TempFile file("save", SaveBytes());
    const auto result = RunMetagen({"msgpack", "dump", file.path});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Records are written as arrays without field names, so position alone identifies a value:
    // local then remote, each with ext_id, player and items. Changing the sync order of a field
    // changes this text.
    EXPECT_EQ(result.output,
              "FixArray 2\n"
              "  FixArray 3\n"
              "    FixRaw \"e\\\"1\"\n"
              "    FixArray 2\n"
              "      UInt16 300\n"
              "      FixRaw \"\"\n"
              "    FixArray 1\n"
              "      FixArray 3\n"
              "        PositiveFixNum 1\n"
              "        PositiveFixNum 0\n"
              "        Int16 -200\n"
              "  FixArray 3\n"
              "    FixRaw \"\"\n"
              "    FixArray 2\n"
              "      PositiveFixNum 0\n"
              "      FixRaw \"\"\n"
              "    FixArray 0\n");
}

TEST(MsgpackCommand, DumpShowsMapsWideNumbersAndFloats) {
    // A map with one pair, "k" to an array of true and the float 0x3FC00000 (1.5), then a 64-bit
    // -2 and a nil. These last two lie outside the map, so the dump must go on to the end of the
    // file and print them without indent.
    const std::vector<std::uint8_t> bytes = {0x81, 0xA1, 'k',  0x92, 0xC3, 0xCA, 0x3F, 0xC0, 0x00, 0x00,
                                             0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xC0};
    const TempFile file("map", bytes);
    const auto result = RunMetagen({"msgpack", "dump", file.path});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output,
              "FixMap 1\n"
              "  FixRaw \"k\"\n"
              "  FixArray 2\n"
              "    True\n"
              "    Float 1.5\n"
              "Int64 -2\n"
              "Nil\n");
}

TEST(MsgpackCommand, FormatErrorsPrintTheirOffsetAndFail) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        // PATH stands for the file's path, which is known only at run time.
        std::string output;
    };
    // The offset is that of the faulty format byte: 2 for 0xC1, which MessagePack leaves unused,
    // and 1 for 0xA3, which promises three bytes where two follow. In the last case it is the end
    // of the data, with two of the array's three values outstanding.
    const Case cases[] = {
        {{0x92, 0x01, 0xC1},
         "FixArray 2\n  PositiveFixNum 1\n"
         "metagen msgpack dump: PATH: MessagePack format error at offset 2: undefined format byte 0xC1\n"},
        {{0x91, 0xA3, 'a', 'b'},
         "FixArray 1\n"
         "metagen msgpack dump: PATH: MessagePack format error at offset 1: stream ended inside the payload "
         "of "
         "FixRaw: 2 of 3 bytes present\n"},
        {{0x93, 0x01},
         "FixArray 3\n  PositiveFixNum 1\n"
         "metagen msgpack dump: PATH: MessagePack format error at offset 2: stream ended with 2 values of "
         "the open "
         "containers still to come\n"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const TempFile file("bad" + std::to_string(index++), c.bytes);
        const auto result = RunMetagen({"msgpack", "dump", file.path});
        EXPECT_EQ(result.exitCode, 1);
        std::string expected = c.output;
        // Replaces the first PATH only, so an expected text must contain it exactly once.
        expected.replace(expected.find("PATH"), 4, file.path);
        EXPECT_EQ(result.output, expected);
    }
}

TEST(MsgpackCommand, MissingFileFails) {
    const auto result = RunMetagen({"msgpack", "dump", ::testing::TempDir() + "msgpack_command_absent"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("msgpack_command_absent"), std::string::npos) << result.output;
}
