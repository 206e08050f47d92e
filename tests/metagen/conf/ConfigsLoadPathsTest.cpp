// Configs.Load over a MemoryStream (rows of six integers read whole, in place) against the same
// bundle through another stream (every row value by value): the same outcome for a bundle, every
// prefix of it and damaged copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BundleFixtures.h"
#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/Configs.h"
#include "metagen/conf/ConfigsExtensions.h"
#include "metagen/msgpack/ForwardingStream.h"
#include "metagen/msgpack/MetagenError.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace {

using conftest::Bytes;
using metagen::ConfEntry;
using metagen::Configs;

// What a load shows: its answer or error, the entries kept and the stats.
std::string LoadTrace(std::unique_ptr<support::Stream> source, bool strict) {
    Configs configs;
    configs.strict_loading_verification = strict;
    std::string trace;
    try {
        trace = configs.Load(std::move(source)) ? "true" : "false";
    } catch (const support::VerificationError& error) {
        trace = std::string("verification: ") + error.what();
    } catch (const metagen::MetagenError& error) {
        trace = std::string("error: ") + error.what();
    }
    trace += " lz4 " + std::to_string(configs.stats_lz4) + " bin " + std::to_string(configs.stats_bin);
    for (std::int32_t i = 0; i < configs.Count(); ++i) {
        const ConfEntry& entry = configs.Item(i);
        trace += "\n" + std::to_string(entry.format) + " " + std::to_string(entry.id) + " " +
                 std::to_string(entry.strid) + " " + std::to_string(entry.class_id) + " " +
                 std::to_string(entry.stream_pos) + " " + std::to_string(entry.stream_size) + " found " +
                 std::to_string(configs.FindEntry(entry.id) == &entry);
    }
    return trace;
}

Bytes Bundle() {
    metagen::BundleWriter writer;
    game::ConfBase base = conftest::Base(7, "@a");
    const Bytes record = conftest::RecordBytes(base);
    writer.Add(ConfEntry::FMT_BIN, 7, 0, game::ConfBase::STATIC_CLASS_ID, record);
    writer.Add(ConfEntry::FMT_LZ4, 0x0ABCDEF1, 0x0FEDCBA9, game::ConfBase::STATIC_CLASS_ID, record);
    writer.Add(ConfEntry::FMT_BIN, 300, 70000, game::ConfBase::STATIC_CLASS_ID, record);
    return writer.Bytes();
}

}  // namespace

TEST(ConfigsLoadPaths, InPlaceAndStreamReadsAgreeOnWholeCutAndDamagedTables) {
    const bool echo = support::PlatformLog::SetEcho(false);
    const Bytes bundle = Bundle();
    std::vector<Bytes> variants;
    for (std::size_t cut = 0; cut <= bundle.size(); ++cut)
        variants.emplace_back(bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(cut));
    // A repeated id, a repeated strid, an unknown format, a zero id or size, a row of seven items,
    // signed items, and bytes that are no integers, each somewhere in the table.
    for (const std::uint8_t replacement : {0x07, 0x97, 0x04, 0x00, 0xFF, 0xD0, 0xC0, 0xC1, 0xA1}) {
        for (std::size_t at = Configs::HEADER_BYTES; at < bundle.size(); ++at) {
            Bytes damaged = bundle;
            damaged[at] = replacement;
            variants.push_back(std::move(damaged));
        }
    }
    for (const Bytes& bytes : variants) {
        for (const bool strict : {true, false}) {
            ASSERT_EQ(LoadTrace(std::make_unique<support::MemoryStream>(bytes), strict),
                      LoadTrace(std::make_unique<testing_bytes::ForwardingStream>(bytes), strict))
                << testing_bytes::Hex(bytes);
        }
    }
    support::PlatformLog::SetEcho(echo);
}

TEST(ConfigsExtensions, LoadReplacesWhatAStoreHeld) {
    const bool echo = support::PlatformLog::SetEcho(false);
    Configs configs;
    ASSERT_TRUE(conftest::LoadBytes(configs, Bundle()));
    metagen::BundleWriter other;
    game::ConfBase base = conftest::Base(9, "@b");
    other.Add(ConfEntry::FMT_BIN, 9, 0, game::ConfBase::STATIC_CLASS_ID, conftest::RecordBytes(base));
    EXPECT_TRUE(metagen::ConfigsExtensions::Load(configs, conftest::StreamOf(other.Bytes())));
    EXPECT_EQ(configs.Count(), 1);
    EXPECT_EQ(configs.FindEntry(7), nullptr);
    EXPECT_EQ(configs.Get<game::ConfBase>(9)->id, 9u);
    support::PlatformLog::SetEcho(echo);
}
