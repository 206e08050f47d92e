/*
 * Checks how Configs::Load reads a bundle's table, what it leaves behind when a row is bad, and
 * where a cut bundle fails. Malformed tables are written by hand as MessagePack bytes, with
 * RawBundle adding the header; sound bundles mostly come from BundleWriter. Load reads the table
 * alone, and records are decoded later through At or Get, so a damaged record shows only once its
 * entry is resolved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundleFixtures.h"
#include "metagen/conf/Configs.h"
#include "metagen/msgpack/FormatError.h"
#include "support/log/Error.h"

namespace {

using conftest::Bytes;
using metagen::ConfEntry;
using metagen::Configs;

constexpr std::uint32_t BASE_CLASS = game::ConfBase::STATIC_CLASS_ID;

// A bundle of format 1, version 3, with the table bytes as given and no entry bytes.
Bytes RawBundle(const Bytes& table) {
    // The header is nine bytes: the format, then the version and the table size as four-byte
    // little-endian numbers. Only the lowest size byte is filled, so the table must be shorter
    // than 256 bytes.
    Bytes bundle{1, 3, 0, 0, 0, static_cast<std::uint8_t>(table.size()), 0, 0, 0};
    bundle.insert(bundle.end(), table.begin(), table.end());
    return bundle;
}

// The class id 176178415 as MessagePack UInt32.
const Bytes BASE_CLASS_BYTES{0xCE, 0x0A, 0x80, 0x42, 0xEF};

// 0x96 opens an array of six: format, id, string id 0, class id, offset 0 and size. The arguments
// go in as single bytes, so they must stay below 0x80 to read as small positive integers.
Bytes Row(std::uint8_t format, std::uint8_t id, std::uint8_t size) {
    Bytes row{0x96, format, id, 0x00};
    row.insert(row.end(), BASE_CLASS_BYTES.begin(), BASE_CLASS_BYTES.end());
    row.push_back(0x00);
    row.push_back(size);
    return row;
}

// Lets an array head such as {0x92} be put in front of ready-made rows.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores. The text is compared whole, and only in the strict test.
struct LoadFailure {
    const char* name;
    Bytes bundle;
    std::string text;
    // Entries that stay in the store after the failure.
    std::int32_t kept;
    // Rows whose format the stats count: those read up to the failing one, which counts once its
    // format is known to be valid.
    std::int32_t counted;
};

class ConfigsLoadFailure : public testing::TestWithParam<LoadFailure> {};

// Strict is the default, so it is not set here. The store is inspected after the throw because a
// failed load does not roll back: rows accepted before the bad one stay, and so do their counts.
TEST_P(ConfigsLoadFailure, RaisesItsTextWhenStrict) {
    Configs configs;
    try {
        conftest::LoadBytes(configs, GetParam().bundle);
        FAIL() << "no failure";
    } catch (const support::VerificationError& error) {
        EXPECT_EQ(error.what(), GetParam().text);
    }
    EXPECT_EQ(configs.Count(), GetParam().kept);
    EXPECT_EQ(configs.stats_bin + configs.stats_lz4, GetParam().counted);
}

// The same bundles must leave the same entries and counts as in strict mode; only the way the
// failure is reported differs.
TEST_P(ConfigsLoadFailure, AnswersFalseWhenNotStrict) {
    Configs configs;
    configs.strict_loading_verification = false;
    EXPECT_FALSE(conftest::LoadBytes(configs, GetParam().bundle));
    EXPECT_EQ(configs.Count(), GetParam().kept);
    EXPECT_EQ(configs.stats_bin + configs.stats_lz4, GetParam().counted);
}

// Must stay below BASE_CLASS_BYTES, which Row reads: globals in one source file are initialised in
// order of definition.
const Bytes ROW5 = Row(0, 5, 1);

// The two numbers ending each case are kept and counted. In DuplicateId, 0x93 declares three rows:
// the first is kept, the second is counted and then refused, and the third is not reached, giving
// 1 and 2. In DuplicateStrid the ids 5 and 6 differ but share string id 0x4D, the 77 in the
// message. FewerRowsThanDeclared announces two rows with 0x92 but holds one, so that one stays.
INSTANTIATE_TEST_SUITE_P(
    Configs, ConfigsLoadFailure,
    testing::Values(
        LoadFailure{"FirstByte2", Bytes{2, 0, 0, 0, 0, 1, 0, 0, 0, 0x90}, "Unknown format", 0, 0},
        LoadFailure{"ShortHeader", Bytes{1, 0, 0},
                    "Header read error: unexpected end of stream: wanted 9 bytes, got 3", 0, 0},
        LoadFailure{"TableIsAMap", RawBundle({0x80}), "", 0, 0},
        LoadFailure{"NoTable", RawBundle({}), "", 0, 0},
        LoadFailure{"RowIsNotAnArray", RawBundle({0x91, 0x05}), "bad array", 0, 0},
        LoadFailure{"FewerRowsThanDeclared", RawBundle(Concat({{0x92}, ROW5})), "bad array", 1, 1},
        LoadFailure{"FormatIsText", RawBundle({0x91, 0x96, 0xA0}), "bad format", 0, 0},
        LoadFailure{"Format4", RawBundle({0x91, 0x96, 0x04}), "Unknown format: 4", 0, 0},
        LoadFailure{"IdIsText", RawBundle({0x91, 0x96, 0x00, 0xA0}), "bad id", 0, 1},
        LoadFailure{"Id0", RawBundle({0x91, 0x96, 0x00, 0x00}), "0 id", 0, 1},
        LoadFailure{"StridIsNil", RawBundle({0x91, 0x96, 0x00, 0x05, 0xC0}), "bad strid", 0, 1},
        LoadFailure{"ClassIdIsText", RawBundle({0x91, 0x96, 0x00, 0x05, 0x00, 0xA0}), "bad classid", 0, 1},
        LoadFailure{"OffsetIsBool", RawBundle({0x91, 0x96, 0x00, 0x05, 0x00, 0x01, 0xC3}), "bad offset", 0,
                    1},
        LoadFailure{"SizeIsMissing", RawBundle({0x91, 0x95, 0x00, 0x05, 0x00, 0x01, 0x00}), "bad size", 0, 1},
        LoadFailure{"Size0", RawBundle({0x91, 0x96, 0x00, 0x07, 0x00, 0x01, 0x00, 0x00}), "0 size for 7", 0,
                    1},
        LoadFailure{"DuplicateId", RawBundle(Concat({{0x93}, ROW5, ROW5, Row(0, 6, 1)})),
                    "Duplicate id: 5(0) 1", 1, 2},
        LoadFailure{"DuplicateStrid",
                    RawBundle({0x92, 0x96, 0x00, 0x05, 0x4D, 0x01, 0x00, 0x01, 0x96, 0x00, 0x06, 0x4D, 0x01,
                               0x00, 0x01}),
                    "Duplicate id: 6(77) 2", 1, 2}),
    [](const testing::TestParamInfo<LoadFailure>& info) { return info.param.name; });

// 0x90 is an array of no rows, which is a valid table and loads, unlike the empty map 0x80 in the
// failure cases.
TEST(Configs, LoadsAnEmptyTableAndLogsItsSteps) {
    conftest::LogCapture log;
    Configs configs;
    EXPECT_TRUE(conftest::LoadBytes(configs, Bytes{1, 7, 0, 0, 0, 1, 0, 0, 0, 0x90}));
    EXPECT_EQ(configs.Count(), 0);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Configs format: 1, version: 7, header size:1",
                                                     "Loading configs: 0", "Loading configs done"}));
}

TEST(Configs, LoadsTheTableWithoutDecodingAnyRecord) {
    metagen::BundleWriter writer(9);
    game::ConfBase first = conftest::Base(5, "@a");
    game::ConfNews second = conftest::News(6, "", 3);
    const Bytes firstBytes = conftest::RecordBytes(first);
    const Bytes secondBytes = conftest::Lz4Stored(conftest::RecordBytes(second));
    // The string id stored in the row is the hash of the whole name with its marker, which is what
    // lets FindEntry("@a") find this entry below.
    writer.Add(ConfEntry::FMT_BIN, 5, metagen::Hash::CRC32("@a"), BASE_CLASS, firstBytes);
    writer.Add(ConfEntry::FMT_LZ4, 6, 0, game::ConfNews::STATIC_CLASS_ID, secondBytes);
    const Bytes bundle = writer.Bytes();

    Configs configs;
    ASSERT_TRUE(conftest::LoadBytes(configs, bundle));
    EXPECT_EQ(configs.Header().version, 9u);
    ASSERT_EQ(configs.Count(), 2);
    // Loading leaves both entries unresolved, so the object behind Conf() is still null at this
    // point.
    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.stats_bin, 1);
    EXPECT_EQ(configs.stats_lz4, 1);
    const ConfEntry& lz4 = configs.Item(1);
    EXPECT_EQ(lz4.format, ConfEntry::FMT_LZ4);
    EXPECT_EQ(lz4.class_id, game::ConfNews::STATIC_CLASS_ID);
    EXPECT_EQ(lz4.class_type()->name, "ConfNews");
    // The second record's bytes come last, so its position is the bundle size less their length.
    // Positions therefore count from the start of the stream, not from the end of the table.
    EXPECT_EQ(lz4.stream_pos, static_cast<std::int64_t>(bundle.size() - secondBytes.size()));
    EXPECT_EQ(lz4.stream_size, static_cast<std::int32_t>(secondBytes.size()));
    EXPECT_EQ(lz4.status, ConfEntry::ST_UNRESOLVED);
    EXPECT_EQ(lz4.Conf(), nullptr);
    EXPECT_EQ(configs.FindEntry("@a"), &configs.Item(0));
    EXPECT_EQ(configs.FindEntry(6), &configs.Item(1));
}

TEST(Configs, LoadsTwoEntriesWithoutStringIds) {
    metagen::BundleWriter writer;
    // An array of two holding id 0 and an empty string. Both rows carry string id 0, which means
    // none and so does not count as a duplicate, while a repeated nonzero one does.
    const Bytes record{0x92, 0x00, 0xA0};
    writer.Add(ConfEntry::FMT_BIN, 5, 0, BASE_CLASS, record);
    writer.Add(ConfEntry::FMT_BIN, 6, 0, BASE_CLASS, record);
    Configs configs;
    EXPECT_TRUE(conftest::LoadBytes(configs, writer.Bytes()));
    EXPECT_EQ(configs.Count(), 2);
}

TEST(Configs, SkipsItemsAfterTheSixth) {
    metagen::BundleWriter writer;
    const Bytes record{0x92, 0x00, 0xA0};
    // The rows carry different numbers of extra items, and the second row is read correctly only
    // if the loader has skipped those of the first.
    writer.AddRow(ConfEntry::FMT_BIN, 5, 0, BASE_CLASS, 3, record, 1);
    writer.AddRow(ConfEntry::FMT_BIN, 6, 0, BASE_CLASS, 3, record, 4);
    Configs configs;
    ASSERT_TRUE(conftest::LoadBytes(configs, writer.Bytes()));
    ASSERT_EQ(configs.Count(), 2);
    EXPECT_EQ(configs.Item(1).id, 6u);
    // The record itself holds id 0, so the 6 seen here comes from the table row.
    EXPECT_EQ(configs.Get<game::ConfBase>(6)->id, 6u);
}

TEST(Configs, LoadClearsWhatAnEarlierLoadHeld) {
    metagen::BundleWriter first;
    const Bytes record{0x92, 0x00, 0xA0};
    first.Add(ConfEntry::FMT_BIN, 5, 0, BASE_CLASS, record);
    metagen::BundleWriter second;
    second.Add(ConfEntry::FMT_BIN, 6, 0, BASE_CLASS, record);
    Configs configs;
    ASSERT_TRUE(conftest::LoadBytes(configs, first.Bytes()));
    ASSERT_TRUE(conftest::LoadBytes(configs, second.Bytes()));
    EXPECT_EQ(configs.Count(), 1);
    EXPECT_FALSE(configs.EntryExists(5));
    EXPECT_TRUE(configs.EntryExists(6));
}

// Loads and resolves every entry of the bundle; answers "ok", the verification text, or
// "FormatError".
std::string Outcome(const Bytes& bundle) {
    Configs configs;
    try {
        conftest::LoadBytes(configs, bundle);
        // Resolving each entry in turn forces its record to be decoded; without this loop a cut
        // inside the records would go unnoticed.
        for (std::int32_t i = 0; i < configs.Count(); ++i) configs.At(i);
        return "ok";
    } catch (const support::VerificationError& error) {
        return error.what();
    } catch (const metagen::MsgPack::FormatError&) {
        return "FormatError";
    }
}

TEST(Configs, EveryTruncatedPrefixFailsAtItsPlace) {
    metagen::BundleWriter writer;
    game::ConfBase first = conftest::Base(5, "@a");
    game::ConfBase second = conftest::Base(6, "");
    writer.Add(ConfEntry::FMT_BIN, 5, metagen::Hash::CRC32("@a"), BASE_CLASS, conftest::RecordBytes(first));
    writer.Add(ConfEntry::FMT_BIN, 6, 0, BASE_CLASS, conftest::RecordBytes(second));
    const Bytes bundle = writer.Bytes();
    // The cut positions below fit only this layout: 9 header bytes, 27 table bytes and 8 record
    // bytes. A change in encoding stops the test here rather than in a run of confusing
    // mismatches.
    ASSERT_EQ(bundle.size(), 44u);

    // Header 0-8; table 9: 92, row 10-24 (96 fmt id CE-strid CE-class offset size), row 25-35
    // (96 fmt id strid CE-class offset size); records 36-40 (92 05 A2 40 61) and 41-43 (92 06 A0).
    struct Cut {
        // Prefix lengths, with both ends included.
        std::size_t from, to;
        std::string outcome;
    };
    // A prefix that ends just before an item gives that item's "bad" text, while one that ends
    // inside a five-byte CE number gives FormatError. With 13 bytes the string id is missing
    // altogether; with 14 to 17 its CE marker is there but not all four value bytes. From 36 on
    // the table is whole, so the failure moves to the record: with 39 or 40 bytes the text of
    // record 5 is cut short, and from 41 that record is complete and record 6 fails instead.
    const std::vector<Cut> cuts{
        {9, 9, ""},
        {10, 10, "bad array"},
        {11, 11, "bad format"},
        {12, 12, "bad id"},
        {13, 13, "bad strid"},
        {14, 17, "FormatError"},
        {18, 18, "bad classid"},
        {19, 22, "FormatError"},
        {23, 23, "bad offset"},
        {24, 24, "bad size"},
        {25, 25, "bad array"},
        {26, 26, "bad format"},
        {27, 27, "bad id"},
        {28, 28, "bad strid"},
        {29, 29, "bad classid"},
        {30, 33, "FormatError"},
        {34, 34, "bad offset"},
        {35, 35, "bad size"},
        {36, 38, "Bad config read 5 FAIL_READ"},
        {39, 40, "Bad config read 5 GENERIC"},
        {41, 43, "Bad config read 6 FAIL_READ"},
        {44, 44, "ok"},
    };
    // Anything shorter than the nine-byte header fails before the table is looked at, and the
    // message reports how many bytes were there.
    for (std::size_t length = 0; length < 9; ++length) {
        EXPECT_EQ(
            Outcome(Bytes(bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(length))),
            "Header read error: unexpected end of stream: wanted 9 bytes, got " + std::to_string(length));
    }
    for (const Cut& cut : cuts) {
        for (std::size_t length = cut.from; length <= cut.to; ++length) {
            EXPECT_EQ(Outcome(Bytes(bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(length))),
                      cut.outcome)
                << "prefix of " << length << " bytes";
        }
    }
}

}  // namespace
