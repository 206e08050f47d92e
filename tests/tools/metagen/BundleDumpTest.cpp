/*
 * Runs the metagen tool's "bundle dump" and "bundle get" commands on a small bundle and compares
 * their exit codes and printed text. The fixture writes that bundle anew for each test with two
 * records, one with a string id and one without. The expected text is exact and includes sizes and
 * positions, so a change to the record encoding or the file layout shows up here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/ConfEntry.h"
#include "metagen/hash/Hash.h"
#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNews.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

namespace fs = std::filesystem;

class BundleDump : public ::testing::Test {
protected:
    void SetUp() override {
        // The record's own id is left unset; the 7 that the tool prints comes from the entry added
        // below.
        game::ConfBase base;
        base.strid = "@levels/boss";
        game::ConfNews news;
        auto item = std::make_shared<game::ConfNewsItem>();
        item->id = 3;
        item->title = "Tide";
        news.items.push_back(item);
        metagen::BundleWriter writer(5);
        // The CRC-32 of the string id is passed separately from the record and is what the strid
        // column prints, here a08ff6d9.
        writer.Add(metagen::ConfEntry::FMT_BIN, 7, metagen::Hash::CRC32("@levels/boss"),
                   game::ConfBase::STATIC_CLASS_ID, metagen::BundleWriter::RecordBytes(base));
        // This record has no string id, so its hash is 0.
        writer.Add(metagen::ConfEntry::FMT_BIN, 300, 0, game::ConfNews::STATIC_CLASS_ID,
                   metagen::BundleWriter::RecordBytes(news));
        Write(_bundle, writer.Bytes());
    }
    void TearDown() override {
        fs::remove(_bundle);
        // Just one test writes this file; for the others remove finds nothing, which is not an
        // error.
        fs::remove(_broken);
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the tool opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The process id keeps test processes that run at the same time from sharing a file.
    const std::string _bundle =
        (fs::temp_directory_path() / ("bundle_dump_" + std::to_string(::getpid()))).string();
    // Members are initialised in the order of declaration, so this has to stay below _bundle.
    const std::string _broken = _bundle + ".broken";
};

// Table 29 bytes: 92, row 96 00 07 CE.. CE.. 00 0F, row 96 00 CD-012C 00 CE.. 0F 11. Records: 92 00 AC
// "@levels/boss" (15 bytes), 93 00 A0 91 98 03 C2 A4 "Tide" A0 A0 00 00 A0 (17 bytes).
const std::string TABLE =
    "format 1, version 5, header size 29, 2 entries (2 bin, 0 lz4)\n"
    "index  format        id         strid      class                    stream_pos stream_size\n"
    "0      FMT_BIN       7          a08ff6d9   ConfBase (176178415)             38          15\n"
    "1      FMT_BIN       300        00000000   ConfNews (132588510)             53          17\n";

// The positions follow from the sizes: 9 bytes come before the 29-byte table, so the first record
// starts at 38 and the second at 38 + 15 = 53.
TEST_F(BundleDump, PrintsTheHeaderAndTheEntryTable) {
    const ToolResult result = RunMetagen({"bundle", "dump", _bundle});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, TABLE);
}

// Fields that the fixture did not set are printed with their defaults, as in "is_fake":false.
TEST_F(BundleDump, ResolvePrintsEveryRecordWithItsEntryId) {
    const ToolResult result = RunMetagen({"bundle", "dump", _bundle, "--resolve"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, TABLE +
                                 "entry 0: {\"id\":7,\"strid\":\"@levels/boss\"}\n"
                                 "entry 1: {\"id\":300,\"strid\":\"\",\"items\":[{\"id\":3,\"is_fake\":false,"
                                 "\"title\":\"Tide\",\"text\":\"\",\"signature\":\"\",\"start_stamp\":0,"
                                 "\"end_stamp\":0,\"version\":\"\"}]}\n");
}

// Unlike the dump, get prints the record as indented JSON. Both ways of naming the record must
// give the same text.
TEST_F(BundleDump, GetPrintsOneRecordByIdOrStringId) {
    const std::string expected = "{\n  \"id\": 7,\n  \"strid\": \"@levels/boss\"\n}\n";
    EXPECT_EQ(RunMetagen({"bundle", "get", _bundle, "7"}).output, expected);
    EXPECT_EQ(RunMetagen({"bundle", "get", _bundle, "@levels/boss"}).output, expected);
}

TEST_F(BundleDump, ReportsWhatIsWrong) {
    // Both commands must stop at the format of these bytes, so get complains about that and not
    // about entry 7.
    Write(_broken, {2, 0, 0, 0, 0, 1, 0, 0, 0, 0x90});
    struct Case {
        // An initializer_list does not own its strings. They live as long as the cases array, so a
        // copied Case must not outlive it.
        std::initializer_list<std::string> arguments;
        std::string output;
    };
    const Case cases[] = {
        {{"bundle", "get", _bundle, "8"}, _bundle + ": no entry 8\n"},
        {{"bundle", "get", _bundle, "@levels/none"}, _bundle + ": no entry @levels/none\n"},
        {{"bundle", "get", _bundle, "7x"},
         "not an entry id: \"7x\" (a decimal id, or a string id starting with @)\n"},
        {{"bundle", "dump", _broken}, _broken + ": Unknown format\n"},
        {{"bundle", "get", _broken, "7"}, _broken + ": Unknown format\n"},
    };
    for (const Case& c : cases) {
        const ToolResult result = RunMetagen(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, c.output);
    }
}

}  // namespace
}  // namespace tools::testing
