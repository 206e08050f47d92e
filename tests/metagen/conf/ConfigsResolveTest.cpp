/*
 * Builds small config bundles in memory, loads them into a Configs and checks how entries turn
 * into records: on first lookup, from plain, LZ4 or file-reference bytes, and with the entry's id.
 * A test fills a Bundle, passes it through LoadInto, then looks records up by id, string id or
 * position while watching Resolved and the entry's status. Failures come in two kinds:
 * VerificationError, whose text VerificationText extracts, and ConfigsError, which names the entry
 * and its byte offset. The parameterized suites hold one malformed entry per case.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BundleFixtures.h"
#include "metagen/conf/Configs.h"
#include "metagen/conf/ConfigsError.h"
#include "metagen/meta/game/ConfVec3.h"
#include "support/io/HostileFiles.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/Error.h"

namespace {

using conftest::Bytes;
using metagen::ConfEntry;
using metagen::Configs;

constexpr std::uint32_t BASE_CLASS = game::ConfBase::STATIC_CLASS_ID;
constexpr std::uint32_t NEWS_CLASS = game::ConfNews::STATIC_CLASS_ID;

// Chainable builder around a BundleWriter. The tests create it as a temporary that dies at the end
// of the loading statement, so whatever is resolved later has to come from the Configs alone.
struct Bundle {
    metagen::BundleWriter writer;

    // Serializes the record during the call, so one record can be added several times under
    // different ids. The entry carries only the CRC32 of strid, or 0 when there is none.
    Bundle& Bin(std::uint32_t id, const std::string& strid, metagen::IMetaStruct& record,
                std::uint32_t classId) {
        writer.Add(ConfEntry::FMT_BIN, id, strid.empty() ? 0 : metagen::Hash::CRC32(strid), classId,
                   conftest::RecordBytes(record));
        return *this;
    }
    // Stores the bytes exactly as given, with no string id, which lets a test supply compressed,
    // damaged or path contents that Bin could not produce.
    Bundle& Raw(std::uint32_t format, std::uint32_t id, std::uint32_t classId, const Bytes& stored) {
        writer.Add(format, id, 0, classId, stored);
        return *this;
    }
    // A load that fails throws here, so a broken fixture ends the test before any expectation
    // about resolving is evaluated.
    Configs& LoadInto(Configs& configs) {
        if (!conftest::LoadBytes(configs, writer.Bytes())) throw std::runtime_error("load failed");
        return configs;
    }
};

// Turns an expected failure into a comparable string. An action that returns normally gives a
// marker that matches no expected text, and exceptions of other types pass through to gtest and
// fail the test.
std::string VerificationText(const std::function<void()>& action) {
    try {
        action();
    } catch (const support::VerificationError& error) {
        return error.what();
    }
    return "<no failure>";
}

TEST(ConfigsResolve, ReadsABinaryRecordAndGivesItTheEntryId) {
    // The record is written with id 99 but stored under entry 40; the lookup below must show 40,
    // so the entry's id overrides the one in the bytes.
    game::ConfNews news = conftest::News(99, "@news/main", 2);
    Configs configs;
    Bundle().Bin(40, "@news/main", news, NEWS_CLASS).LoadInto(configs);

    const auto record = configs.Get<game::ConfNews>(40);
    EXPECT_EQ(record->id, 40u);
    EXPECT_EQ(record->strid, "@news/main");
    ASSERT_EQ(record->items.size(), 2u);
    EXPECT_EQ(record->items[1]->title, "Storm warning 1");
    EXPECT_EQ(record->items[1]->start_stamp, 1700000001u);
    EXPECT_EQ(configs.Resolved(), 1);
    EXPECT_EQ(configs.Item(0).status, ConfEntry::ST_RESOLVED);
    // Looking the record up by string id yields the same object as by number, not a second decoded
    // copy.
    EXPECT_EQ(configs.Get<game::ConfNews>("@news/main"), record);
    EXPECT_EQ(configs.StrID(40), "@news/main");
    EXPECT_EQ(configs.ValidID("@news/main"), 40u);
}

TEST(ConfigsResolve, DecodesLz4EntriesMadeByLiblz4) {
    // Large enough for many matches and several decoder chunks.
    game::ConfNews news = conftest::News(1, "@news/big", 400);
    const Bytes record = conftest::RecordBytes(news);
    // Stops the test if the fixture ever shrinks to three chunks or less, as it would then pass
    // without covering the chunk borders.
    ASSERT_GT(record.size(), 3 * metagen::ConfEntryBytes::DECODE_CHUNK);
    Configs configs;
    Bundle().Raw(ConfEntry::FMT_LZ4, 7, NEWS_CLASS, conftest::Lz4Stored(record)).LoadInto(configs);

    const auto resolved = configs.Get<game::ConfNews>(7);
    // Resolving set the id to 7, while the bytes were written with 1. Putting 1 back makes the
    // re-encoded record comparable byte for byte.
    resolved->id = 1;
    EXPECT_EQ(conftest::RecordBytes(*resolved), record);
}

TEST(ConfigsResolve, ReadsTheFileAFileRefEntryNames) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("conf_file_ref_" + std::to_string(::getpid()) + ".bin");
    game::ConfNews news = conftest::News(3, "@news/file", 1);
    const Bytes record = conftest::RecordBytes(news);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the entry is resolved.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    const std::string text = path.string();
    Configs configs;
    // For this format the stored bytes are the path itself, with no terminator or length in front.
    Bundle().Raw(ConfEntry::FMT_FILE_REF, 8, NEWS_CLASS, Bytes(text.begin(), text.end())).LoadInto(configs);

    EXPECT_EQ(configs.Get<game::ConfNews>(8)->items.at(0)->title, "Storm warning 0");
    std::filesystem::remove(path);
}

TEST(ConfigsResolve, GivesTheSameRecordUntilReleased) {
    game::ConfBase base = conftest::Base(1, "");
    Configs configs;
    Bundle().Bin(1, "", base, BASE_CLASS).LoadInto(configs);

    const auto first = configs.Get<game::ConfBase>(1);
    EXPECT_EQ(configs.Get<game::ConfBase>(1), first);
    // Release drops the entry's hold on the record and returns it to unresolved, so the next Get
    // decodes the bytes again.
    configs.Release(*first);
    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.Item(0).status, ConfEntry::ST_UNRESOLVED);
    const auto second = configs.Get<game::ConfBase>(1);
    // `first` still keeps the old record alive, so the new one cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(second, first);
    // A stale record no longer is its entry's: releasing it keeps the new one.
    configs.Release(*first);
    EXPECT_EQ(configs.Resolved(), 1);
}

TEST(ConfigsResolve, MarkedRecordsAreHandedOutUntilPurged) {
    game::ConfBase base = conftest::Base(1, "");
    Configs configs;
    Bundle().Bin(1, "", base, BASE_CLASS).Bin(2, "", base, BASE_CLASS).LoadInto(configs);
    const auto marked = configs.Get<game::ConfBase>(1);
    const auto kept = configs.Get<game::ConfBase>(2);

    configs.MarkReleased(*marked);
    EXPECT_EQ(configs.Item(0).status, ConfEntry::ST_MARK_RELEASED);
    // A Get between marking and purging returns the marked record but does not clear the mark: the
    // purge below still drops it.
    EXPECT_EQ(configs.Get<game::ConfBase>(1), marked);
    configs.PurgeMarkedToRelease();
    EXPECT_EQ(configs.Resolved(), 1);
    EXPECT_EQ(configs.Item(0).Conf(), nullptr);
    EXPECT_EQ(configs.Get<game::ConfBase>(2), kept);
}

TEST(ConfigsResolve, LookupsOfMissingRecords) {
    game::ConfBase base = conftest::Base(1, "@base");
    Configs configs;
    Bundle().Bin(1, "@base", base, BASE_CLASS).LoadInto(configs);

    EXPECT_EQ(VerificationText([&] { configs.Get<game::ConfBase>("@nothing"); }), "Invalid config: @nothing");
    EXPECT_EQ(VerificationText([&] { configs.Get<game::ConfBase>(77); }), "Invalid config: 77");
    EXPECT_EQ(VerificationText([&] { configs.ValidID("@nothing"); }), "Invalid config: @nothing");
    // Entry 1 exists but is a ConfBase, not a ConfNews; Get reports the wrong type with the same
    // text as a missing id.
    EXPECT_EQ(VerificationText([&] { configs.Get<game::ConfNews>(1); }), "Invalid config: 1");
    // Find answers null both for a wrong type and for an unknown id, where Get raises.
    EXPECT_EQ(configs.Find<game::ConfNews>(1), nullptr);
    EXPECT_EQ(configs.Find<game::ConfBase>(2), nullptr);
    EXPECT_EQ(configs.FindEntry("@nothing"), nullptr);
    EXPECT_EQ(configs.TypeOf(2), nullptr);
    EXPECT_EQ(configs.TypeOf(1)->name, "ConfBase");
}

// With true as second argument the entry's class must be exactly the one asked for; without it a
// base class matches too. The final count of 0 shows that the question is answered without
// decoding the record.
TEST(ConfigsResolve, EntryExistsMatchesClassOrBase) {
    game::ConfNews news = conftest::News(1, "", 0);
    Configs configs;
    Bundle().Bin(1, "", news, NEWS_CLASS).LoadInto(configs);
    EXPECT_TRUE(configs.EntryExists<game::ConfNews>(1, true));
    EXPECT_TRUE(configs.EntryExists<game::ConfBase>(1));
    EXPECT_FALSE(configs.EntryExists<game::ConfBase>(1, true));
    EXPECT_FALSE(configs.EntryExists<game::ConfNews>(2));
    EXPECT_EQ(configs.Resolved(), 0);
}

// One entry that cannot become a record: its format, class id and stored bytes, and the full
// VerificationError text expected. The text contains 9 because the test stores every case under
// that id.
struct ResolveFailure {
    const char* name;
    std::uint32_t format;
    std::uint32_t classId;
    Bytes stored;
    std::string text;
};

class ConfigsResolveFailure : public testing::TestWithParam<ResolveFailure> {};

TEST_P(ConfigsResolveFailure, RaisesItsText) {
    Configs configs;
    Bundle().Raw(GetParam().format, 9, GetParam().classId, GetParam().stored).LoadInto(configs);
    // At takes the position in the table, not the id, hence 0 for entry 9.
    EXPECT_EQ(VerificationText([&] { configs.At(0); }), GetParam().text);
    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.Item(0).Conf(), nullptr);
}

// In MessagePack 0x92 opens an array of two, 0x00 is zero and 0xA0 an empty string, so 92 00 A0 is
// a complete ConfBase. 0x91 announces one field too few, 92 A0 A0 puts a string where the id
// belongs, and 0xC1 is a byte the format never uses. LZ4 entries start with a four-byte
// little-endian decoded size: Lz4SizeCutShort has only two of those bytes, while Lz4BlockCutShort
// declares 3 but its token 0x20 yields two literals, leaving the record one byte short.
INSTANTIATE_TEST_SUITE_P(
    Configs, ConfigsResolveFailure,
    testing::Values(
        ResolveFailure{"UnknownClass",
                       ConfEntry::FMT_BIN,
                       12345,
                       {0x92, 0x00, 0xA0},
                       "Unknown class id 12345 of config 9"},
        ResolveFailure{
            "TooFewFields", ConfEntry::FMT_BIN, BASE_CLASS, {0x91, 0x00}, "Bad config read 9 DATA_MISSING"},
        ResolveFailure{"WrongFieldType",
                       ConfEntry::FMT_BIN,
                       BASE_CLASS,
                       {0x92, 0xA0, 0xA0},
                       "Bad config read 9 TYPE_DONT_MATCH"},
        ResolveFailure{"MalformedMessagePack",
                       ConfEntry::FMT_BIN,
                       BASE_CLASS,
                       {0x92, 0xC1},
                       "Bad config read 9 GENERIC"},
        ResolveFailure{"NotAConfBase",
                       ConfEntry::FMT_BIN,
                       game::ConfVec3::STATIC_CLASS_ID,
                       {0x93, 0x00, 0x00, 0x00},
                       "Bad config cast 9"},
        ResolveFailure{
            "Lz4SizeCutShort", ConfEntry::FMT_LZ4, BASE_CLASS, {0x03, 0x00}, "Bad config read 9 FAIL_READ"},
        ResolveFailure{"Lz4BlockCutShort",
                       ConfEntry::FMT_LZ4,
                       BASE_CLASS,
                       {0x03, 0x00, 0x00, 0x00, 0x20, 0x92, 0x00},
                       "Bad config read 9 FAIL_READ"}),
    [](const testing::TestParamInfo<ResolveFailure>& info) { return info.param.name; });

TEST(ConfigsResolve, ToleratesAFailedReadWhenNotStrictAndTriesAgain) {
    Configs configs;
    // With strictness off a failed read gives null instead of raising. The entry stays unresolved
    // rather than being remembered as bad, so each later lookup reads it again.
    configs.strict_loading_verification = false;
    Bundle().Raw(ConfEntry::FMT_BIN, 9, BASE_CLASS, {0x91, 0x00}).LoadInto(configs);
    EXPECT_EQ(configs.At(0), nullptr);
    EXPECT_EQ(configs.Find<game::ConfBase>(9), nullptr);
    EXPECT_EQ(configs.Item(0).status, ConfEntry::ST_UNRESOLVED);
    // Neither a class mismatch nor a missing lookup is tolerated.
    EXPECT_EQ(VerificationText([&] { configs.Get<game::ConfBase>(9); }), "Invalid config: 9");
}

TEST(ConfigsResolve, CastFailureRaisesWhateverTheStrictness) {
    Configs configs;
    // The bytes here are a readable ConfVec3; only the step to ConfBase fails, and this flag does
    // not soften that step.
    configs.strict_loading_verification = false;
    Bundle()
        .Raw(ConfEntry::FMT_BIN, 9, game::ConfVec3::STATIC_CLASS_ID, {0x93, 0x00, 0x00, 0x00})
        .LoadInto(configs);
    EXPECT_EQ(VerificationText([&] { configs.At(0); }), "Bad config cast 9");
}

// One entry whose failure is a ConfigsError. `message` is just the part after the prefix with
// entry and offset, which the test adds itself.
struct EntryError {
    const char* name;
    std::uint32_t format;
    Bytes stored;
    std::string message;
};

class ConfigsEntryError : public testing::TestWithParam<EntryError> {};

TEST_P(ConfigsEntryError, RaisesConfigsErrorNamingEntryAndOffset) {
    Configs configs;
    Bundle().Raw(GetParam().format, 9, BASE_CLASS, GetParam().stored).LoadInto(configs);
    try {
        configs.At(0);
        FAIL() << "no failure";
    } catch (const metagen::ConfigsError& error) {
        // The offset comes from the loaded entry, so the expected text holds whatever the bundle's
        // header and table sizes are.
        EXPECT_EQ(error.Message(), "config entry 9 at byte " + std::to_string(configs.Item(0).stream_pos) +
                                       ": " + GetParam().message);
        EXPECT_EQ(error.EntryId(), 9u);
    }
    EXPECT_EQ(configs.Resolved(), 0);
}

// The size limit is 255 decoded bytes per compressed byte: Lz4Declares4GiB has 2 bytes after its
// size field, hence at most 510. Lz4DecodesMoreThanDeclared declares 1 byte, but token 0x30 brings
// three literals. In NulInPath the expected text is joined from pieces because a plain C string
// would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Configs, ConfigsEntryError,
    testing::Values(
        EntryError{"Lz4Ref", ConfEntry::FMT_LZ4_REF, {0x00}, "format 3 (FMT_LZ4_REF) cannot be resolved"},
        EntryError{
            "Lz4Declares4GiB",
            ConfEntry::FMT_LZ4,
            {0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00},
            "LZ4 entry declares 4294967295 decoded bytes, more than its 2 compressed bytes can give (at "
            "most 510)"},
        EntryError{"Lz4DecodesMoreThanDeclared",
                   ConfEntry::FMT_LZ4,
                   {0x01, 0x00, 0x00, 0x00, 0x30, 0x92, 0x00, 0xA0},
                   "LZ4 entry decodes to more than the 1 bytes it declares"},
        EntryError{"MissingFile",
                   ConfEntry::FMT_FILE_REF,
                   {'/', 'n', 'o', '/', 's', 'u', 'c', 'h'},
                   "file \"/no/such\" cannot be read: cannot open record file '/no/such': No such file or "
                   "directory"},
        EntryError{"DirectoryAsFile",
                   ConfEntry::FMT_FILE_REF,
                   {'/', 't', 'm', 'p'},
                   "file \"/tmp\" cannot be read: record file '/tmp' is a directory, not a regular file"},
        EntryError{"NulInPath",
                   ConfEntry::FMT_FILE_REF,
                   {'/', 't', 'm', 'p', 0x00, 'x'},
                   std::string("file \"/tmp") + '\0' + "x\" has a NUL byte in its name"}),
    [](const testing::TestParamInfo<EntryError>& info) { return info.param.name; });

// Runs a file-reference entry against each kind of hostile file the shared fixtures offer. The
// path is different per run, so the test looks for fragments of the message instead of comparing
// it whole.
class ConfigsHostileFileRef : public testing::TestWithParam<support::testing::HostileCase> {};

TEST_P(ConfigsHostileFileRef, IsRefusedNamingTheEntryAndTheFileWhichStaysAsItWas) {
    support::testing::TemporaryDirectory temp;
    const std::string path = temp / "record";
    support::testing::MakeHostileFile(GetParam().kind, path, metagen::ConfEntryBytes::MAX_RECORD_SIZE);
    // Taken before resolving and compared again at the end, so a read that altered or replaced
    // what lies at the path would show.
    const std::string was = support::testing::WhatIsAt(path);
    Configs configs;
    Bundle().Raw(ConfEntry::FMT_FILE_REF, 9, BASE_CLASS, Bytes(path.begin(), path.end())).LoadInto(configs);
    try {
        configs.At(0);
        FAIL() << "no failure";
    } catch (const metagen::ConfigsError& error) {
        const std::string message = error.Message();
        EXPECT_NE(message.find("config entry 9 at byte "), std::string::npos) << message;
        EXPECT_NE(message.find("record file '" + path + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().errorFragment), std::string::npos) << message;
    }
    EXPECT_EQ(support::testing::WhatIsAt(path), was);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigsHostileFileRef,
                         testing::ValuesIn(support::testing::NonJsonHostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigsResolve, LargeDeclaredSizeWithinTheRatioIsNotTrusted) {
    // 255 zero bytes of block can claim up to 65 025 decoded bytes; they decode to far fewer.
    Bytes stored{0xF0, 0xFD, 0x00, 0x00};
    // The size field reads 0xFDF0 = 65008, just under 255 * 255 = 65025, so the ratio check lets
    // it pass. The block is all 0xFF: the first byte is a token whose literal length continues
    // through every further 0xFF, so input runs out before the length ends and the record read
    // fails.
    stored.resize(4 + 255, 0xFF);
    Configs configs;
    Bundle().Raw(ConfEntry::FMT_LZ4, 9, BASE_CLASS, stored).LoadInto(configs);
    EXPECT_EQ(VerificationText([&] { configs.At(0); }), "Bad config read 9 FAIL_READ");
}

TEST(ConfigsResolve, PositionsAndSizesBeyondTheBundleReadWhatIsThere) {
    Configs configs;
    metagen::BundleWriter oversized;
    // The row claims 100000 bytes while three follow. Reading stops at the end of the bundle, and
    // those three already form a whole record.
    oversized.AddRow(ConfEntry::FMT_BIN, 5, 0, BASE_CLASS, 100000, Bytes{0x92, 0x00, 0xA0});
    ASSERT_TRUE(conftest::LoadBytes(configs, oversized.Bytes()));
    EXPECT_EQ(configs.Get<game::ConfBase>(5)->id, 5u);

    metagen::BundleWriter negative;
    // A negative size counts as no bytes at all, so the read fails although a valid record is
    // stored. Loading into the same Configs replaces the previous entries, which is why At(0) is
    // now entry 6.
    negative.AddRow(ConfEntry::FMT_BIN, 6, 0, BASE_CLASS, -5, Bytes{0x92, 0x00, 0xA0});
    ASSERT_TRUE(conftest::LoadBytes(configs, negative.Bytes()));
    EXPECT_EQ(VerificationText([&] { configs.At(0); }), "Bad config read 6 FAIL_READ");

    // A table size far larger than the table puts every entry past the end of the bundle.
    Bytes beyond = oversized.Bytes();
    beyond[8] = 0x7F;
    ASSERT_TRUE(conftest::LoadBytes(configs, beyond));
    // Confirms that the changed byte really moved the entry past the end; otherwise the read
    // failure below could have another cause.
    EXPECT_GT(configs.Item(0).stream_pos, static_cast<std::int64_t>(beyond.size()));
    EXPECT_EQ(VerificationText([&] { configs.At(0); }), "Bad config read 5 FAIL_READ");
}

TEST(ConfigsResolve, ForeachWalksTypedRecordsAndStopsOnFalse) {
    game::ConfBase base = conftest::Base(1, "");
    game::ConfNews news = conftest::News(2, "", 1);
    Configs configs;
    Bundle()
        .Bin(1, "", base, BASE_CLASS)
        .Bin(2, "", news, NEWS_CLASS)
        .Bin(3, "", news, NEWS_CLASS)
        .Bin(4, "", base, BASE_CLASS)
        .LoadInto(configs);

    std::vector<std::uint32_t> entries;
    // The untyped walk passes entries, not records, and therefore resolves nothing.
    configs.Foreach([&](const ConfEntry& entry) { entries.push_back(entry.id); });
    EXPECT_EQ(entries, (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(configs.Resolved(), 0);

    std::vector<std::uint32_t> newsIds;
    // Only entries of the requested type are resolved: 2 and 3, leaving the count at 2. A callback
    // that returns nothing sees every match.
    configs.Foreach<game::ConfNews>(
        [&](const std::shared_ptr<game::ConfNews>& record) { newsIds.push_back(record->id); });
    EXPECT_EQ(newsIds, (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(configs.Resolved(), 2);

    std::vector<std::uint32_t> untilFalse;
    // ConfNews entries also count as ConfBase, so the walk visits 1, then 2, where 2 < 2 is false
    // and ends it. Entry 1 is newly resolved and 2 was already, so the count goes from 2 to 3 and
    // entry 4 stays untouched.
    configs.Foreach<game::ConfBase>([&](const std::shared_ptr<game::ConfBase>& record) {
        untilFalse.push_back(record->id);
        return record->id < 2;
    });
    EXPECT_EQ(untilFalse, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(configs.Resolved(), 3);
}

TEST(ConfigsResolve, ReplaceAndClear) {
    game::ConfBase base = conftest::Base(1, "@one");
    Configs configs;
    Bundle().Bin(1, "@one", base, BASE_CLASS).Bin(2, "", base, BASE_CLASS).LoadInto(configs);
    configs.Get<game::ConfBase>(1);

    ConfEntry replacement = configs.Item(1);
    // Replace finds its target by id: entry 1, at position 0, becomes a copy of entry 2. The
    // record resolved for the old entry goes with it, so the count falls to 0. An id not in the
    // table, such as 3, gives false.
    EXPECT_TRUE(configs.Replace(1, replacement));
    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.Item(0).id, 2u);
    EXPECT_FALSE(configs.Replace(3, replacement));

    configs.Clear();
    EXPECT_EQ(configs.Count(), 0);
    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.FindEntry("@one"), nullptr);
}

}  // namespace
