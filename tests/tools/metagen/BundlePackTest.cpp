/*
 * Runs the metagen tool's "bundle pack" command on JSON inputs that the fixture writes into a
 * directory of its own. Good inputs are checked by loading the bundle back through
 * metagen::Configs and by looking at the permissions of the files. Bad inputs go through
 * PackFailure, and most of those tests compare the whole message, which starts with the input's
 * path and names the place of the fault. The last test walks the generated list of record types,
 * so a type added to that list is covered without a change here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "metagen/conf/Configs.h"
#include "metagen/hash/Hash.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/ConfNews.h"
#include "support/io/MemoryStream.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

namespace fs = std::filesystem;

class BundlePack : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(_dir); }
    // This also removes the record files that a pack writes, as long as their paths lie inside the
    // directory.
    void TearDown() override { fs::remove_all(_dir); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (_dir / name).string();
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::vector<std::uint8_t> Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Packs one input file, expecting failure; answers the message.
    std::string PackFailure(const std::string& text) const {
        // Write runs while the arguments are being built, so the input exists before the tool
        // starts. Each call overwrites the same input.json.
        const ToolResult result = RunMetagen({"bundle", "pack", Write("input.json", text), "-o", Out()});
        EXPECT_EQ(result.exitCode, 1);
        // A failed pack must leave no output. A test that calls this must therefore not have
        // packed a good bundle before, since that file would still be there.
        EXPECT_FALSE(fs::exists(Out()));
        return result.output;
    }
    std::string Out() const { return (_dir / "bundle.bin").string(); }

    // The process id keeps test processes that run at the same time apart; tests within one
    // process reuse the name, one after the other.
    const fs::path _dir = fs::temp_directory_path() / ("bundle_pack_" + std::to_string(::getpid()));
};

TEST_F(BundlePack, PacksEveryFormatIntoALoadableBundle) {
    // The record with format "file" is written to this path, outside the bundle. It has to stay
    // there until the bundle has been loaded and read back below.
    const std::string recordFile = (_dir / "segments.bin").string();
    const std::string news = Write("news.json", R"([
        {"class": "ConfNews", "id": "@news/main", "format": "lz4", "fields": {"items": [
            {"id": 1, "is_fake": true, "title": "Tide", "text": "High tide at noon", "signature": "Harbour",
             "start_stamp": 10, "end_stamp": 20, "version": "1.0"}]}}
    ])");
    // The raw string is interrupted to insert the path, which enters the JSON without escaping, so
    // it must not contain a quote or a backslash.
    const std::string bases = Write("bases.json", R"([
        {"class": "ConfBase", "id": 7, "fields": {"strid": "@misc/seven"}},
        {"class": "ConfBase", "id": "@raft/segments", "format": "file", "path": ")" +
                                                      recordFile + R"("},
        {"class": "ConfBase", "id": 8, "format": "bin"}
    ])");
    const ToolResult result =
        RunMetagen({"bundle", "pack", news, bases, "-o", Out(), "--bundle-version", "42"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");

    metagen::Configs configs;
    ASSERT_TRUE(configs.Load(std::make_unique<support::MemoryStream>(Read(Out()))));
    EXPECT_EQ(configs.Header().version, 42u);
    // Entries keep the order of the inputs: news.json gives item 0 and the three records of
    // bases.json give items 1 to 3.
    ASSERT_EQ(configs.Count(), 4);
    EXPECT_EQ(configs.Item(0).format, metagen::ConfEntry::FMT_LZ4);
    // The input gives just a string id here, so the numeric id and the hash are both derived from
    // that text.
    EXPECT_EQ(configs.Item(0).id, metagen::Configs::ID("@news/main"));
    EXPECT_EQ(configs.Item(0).strid, metagen::Hash::CRC32("@news/main"));
    const auto main = configs.Get<game::ConfNews>("@news/main");
    ASSERT_EQ(main->items.size(), 1u);
    EXPECT_TRUE(main->items[0]->is_fake);
    EXPECT_EQ(main->items[0]->text, "High tide at noon");
    EXPECT_EQ(main->items[0]->end_stamp, 20u);
    // A record with a numeric id can still have a string id, given through its "strid" field.
    EXPECT_EQ(configs.StrID(7), "@misc/seven");
    EXPECT_EQ(configs.Item(2).format, metagen::ConfEntry::FMT_FILE_REF);
    // The entry is a reference to the record file, and Get has to return the record all the same,
    // with the id of its entry.
    EXPECT_EQ(configs.Get<game::ConfBase>("@raft/segments")->id, metagen::Configs::ID("@raft/segments"));
    // This record has no "fields" at all. ConfBase allows that, while ConfNews without "items" is
    // refused in the fault cases below.
    EXPECT_EQ(configs.Get<game::ConfBase>(8)->strid, "");
    EXPECT_EQ(configs.Item(3).strid, 0u);
}

TEST_F(BundlePack, TheBundleAndItsRecordFilesArePrivateToTheUserUnderAnOpenUmask) {
    const std::string recordFile = (_dir / "record.bin").string();
    const std::string input =
        Write("input.json",
              R"([{"class": "ConfBase", "id": 7, "format": "file", "path": ")" + recordFile + R"("}])");
    // With a umask of 0 nothing is masked out, so the files show the mode they were created with.
    // Under a stricter umask they could look private by accident.
    const mode_t was = ::umask(0);
    const ToolResult result = RunMetagen({"bundle", "pack", input, "-o", Out()});
    ::umask(was);
    // The umask is restored before this check, because a failing ASSERT leaves the test at once
    // and later tests would run with the open one.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const std::string& file : {Out(), recordFile})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(BundlePack, NamesTheFileRecordAndPointerOfEveryFault) {
    // The text is the whole input file, and the message is what must follow the input's path in
    // the output.
    struct Case {
        std::string text;
        std::string message;
    };
    // This has to be the path that PackFailure writes to: the messages start with it, and the
    // duplicate cases name it a second time.
    const std::string input = (_dir / "input.json").string();
    // The duplicate case uses this record twice with id 6 in between, so the message has to tell
    // record 2 from the first use at record 0.
    const std::string base = R"({"class": "ConfBase", "id": 5})";
    // Faults inside "fields" carry two pointers: the first counts from the root of the file, the
    // second from the record's fields. A fault in the first news item is thus at /0/fields/items/0
    // and also at /items/0.
    const Case cases[] = {
        {R"([{"class": "ConfThing", "id": 5}])", ": record 0 at /0/class: unknown class \"ConfThing\"\n"},
        {R"([{"class": "ConfVec3", "id": 5}])",
         ": record 0 at /0/class: class ConfVec3 is not a ConfBase record\n"},
        {R"([{"id": 5}])", ": record 0 at /0/class: expected the record's class name as a string\n"},
        {R"([{"class": "ConfNews", "id": 5}])",
         ": record 0 at /0/fields: ConfNews.items at /: missing field \"items\"\n"},
        {R"([{"class": "ConfNews", "id": 5, "fields": {"items": [{"id": 1}]}}])",
         ": record 0 at /0/fields/items/0: ConfNewsItem.is_fake at /items/0: missing field \"is_fake\"\n"},
        {R"([{"class": "ConfBase", "id": 5, "fields": {"colour": 1}}])",
         ": record 0 at /0/fields/colour: ConfBase at /colour: unknown field \"colour\"\n"},
        {"[" + base + ", {\"class\": \"ConfBase\", \"id\": 6}, " + base + "]",
         ": record 2 at /2/id: duplicate id 5 (first at " + input + " record 0)\n"},
        {R"([{"class": "ConfBase", "id": "@a"}, {"class": "ConfBase", "id": 9, "fields": {"strid": "@a"}}])",
         ": record 1 at /1/id: duplicate string id \"@a\" (first at " + input + " record 0)\n"},
        // plumless and buckeroo share their CRC-32, and so do the string ids built on them.
        {R"([{"class": "ConfBase", "id": 1, "fields": {"strid": "@plumless"}},
             {"class": "ConfBase", "id": 2, "fields": {"strid": "@buckeroo"}}])",
         ": record 1 at /1/id: string id \"@buckeroo\" has the same CRC-32 as \"@plumless\" (first at " +
             input + " record 0)\n"},
        {R"([{"class": "ConfBase", "id": 0}])", ": record 0 at /0/id: id 0 is not allowed\n"},
        {R"([{"class": "ConfBase", "id": -3}])",
         ": record 0 at /0/id: expected an id from 1 to 4294967295 or a string id, got -3\n"},
        {R"([{"class": "ConfBase", "id": "news"}])",
         ": record 0 at /0/id: string id \"news\" does not start with @\n"},
        {R"([{"class": "ConfBase"}])",
         ": record 0 at /0/id: missing id (a number, or a string id starting with @)\n"},
        {R"([{"class": "ConfBase", "id": 5, "fields": {"id": 5}}])",
         ": record 0 at /0/fields/id: the id goes in the record's \"id\"\n"},
        {R"([{"class": "ConfBase", "id": "@a", "fields": {"strid": "@b"}}])",
         ": record 0 at /0/fields/strid: the string id is already given by \"id\"\n"},
        {R"([{"class": "ConfBase", "id": 5, "format": "zip"}])",
         ": record 0 at /0/format: unknown format \"zip\" (bin, lz4 or file)\n"},
        {R"([{"class": "ConfBase", "id": 5, "format": "file"}])",
         ": record 0 at /0/path: format \"file\" needs the path of the file to write\n"},
        {R"([{"class": "ConfBase", "id": 5, "path": "x.bin"}])",
         ": record 0 at /0/path: a path is only for format \"file\"\n"},
        {R"([{"class": "ConfBase", "id": 5, "feilds": {}}])",
         ": record 0 at /0/feilds: unknown key \"feilds\" (class, id, format, path, fields)\n"},
        {R"({"class": "ConfBase"})", ": expected an array of records, got object\n"},
        {"[{",
         ": parse error at line 1, column 3: syntax error while parsing object key - unexpected end of "
         "input; expected string literal\n"},
        {"[{\"class\": \"ConfBase\", \"id\": 5, \"fields\": {\"strid\": " + std::string(300, '[') + "}}]",
         [] {
             // The root array, its record and "fields" take three levels; the 254th "[" passes 256.
             std::string pointer = ": /0/fields/strid";
             // The first "[" is level 4 and sits at /0/fields/strid itself; each further one adds
             // a level and a "/0". The 254th is level 3 + 254 = 257 and so has 253 of them. The
             // brackets are never closed, so the depth has to be reported before the syntax error
             // is reached.
             for (int level = 0; level < 253; ++level) pointer += "/0";
             return pointer + ": nested deeper than 256 levels\n";
         }()},
    };
    // PackFailure also checks the exit code and the absence of an output file for each case.
    for (const Case& c : cases) EXPECT_EQ(PackFailure(c.text), input + c.message) << c.text;
}

// Tries each generated type as a record class and tells from the message how far the pack got.
// Types derived from ConfBase must pass the class check and fail later; the others must be refused
// as not being a ConfBase record.
TEST_F(BundlePack, KnowsEveryConfigurationRecordClass) {
    for (const metagen::RecordType* type : game::AutogenBundle::types()) {
        // The field "x" is there to make the pack fail for classes such as ConfBase, which would
        // otherwise be accepted with an id alone, since PackFailure expects an error.
        const std::string output = PackFailure("[{\"class\": \"" + std::string(type->name) +
                                               "\", \"id\": 5, \"fields\": {\"x\": 0}}]");
        // For ConfBase itself this has to be true as well, because the tool accepts it as a record
        // class.
        const bool isConf = type->DerivesFrom(game::AutogenBundle::typeOf<game::ConfBase>());
        // Comparing the two truth values checks both directions: no configuration class is
        // refused, and no other class gets through.
        EXPECT_EQ(output.find("not a ConfBase record") == std::string::npos, isConf) << output;
        EXPECT_EQ(output.find("unknown class"), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace tools::testing
