/*
 * Checks how much memory ConfEntryBytes holds while it opens stored entries. One test declares a
 * far larger size than the block decodes to; the other resolves a record of about 3 MiB and checks
 * that the memory is given back.
 */
#include "metagen/conf/ConfEntryBytes.h"

#include <gtest/gtest.h>

#include "BundleFixtures.h"
#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/Configs.h"
#include "support/pool/TempBuffer.h"

namespace {

using conftest::Bytes;
using metagen::ConfEntry;
using metagen::ConfEntryBytes;

// An entry whose stored bytes fill the whole source.
ConfEntry EntryOf(std::uint32_t format, const Bytes& stored) {
    // The entry starts at 0 and covers all the stored bytes, so the source must hold nothing else.
    ConfEntry entry;
    entry.format = format;
    entry.id = 9;
    entry.class_id = game::ConfBase::STATIC_CLASS_ID;
    entry.stream_pos = 0;
    entry.stream_size = static_cast<std::int32_t>(stored.size());
    return entry;
}

TEST(ConfEntryBytes, ADeclaredCountThatLiesSetsAsideOnlyWhatReallyDecodes) {
    // One literal run of 65 536 bytes: its 65 795 block bytes could claim 255 times as many.
    constexpr std::size_t LITERALS = 65536;
    // The high four bits, 15, say that the literal length goes on in the next bytes: here 256
    // bytes of 255 and one of 241.
    Bytes block{0xF0};
    for (std::size_t rest = LITERALS - 15;; rest -= 255) {
        block.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(rest, 255)));
        // A byte of 255 promises another one, so the length has to end with a smaller byte, even
        // if that is 0.
        if (rest < 255) break;
    }
    block.resize(block.size() + LITERALS, 0xA0);
    // The largest size that passes both limits, so that the claim itself gives no reason to reject
    // the entry.
    const auto declared = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        ConfEntryBytes::MAX_RECORD_SIZE, ConfEntryBytes::LZ4_MAX_RATIO * block.size()));
    const Bytes stored = metagen::BundleWriter::Lz4Stored(declared, block);
    support::MemoryStream source{std::span<const std::uint8_t>(stored)};

    ConfEntryBytes bytes;
    bytes.Open(EntryOf(ConfEntry::FMT_LZ4, stored), source);
    // Shows that the claim is far above the real 65 536 bytes; otherwise the limit on the next
    // line would prove little.
    EXPECT_GT(declared, 64u * LITERALS);
    EXPECT_LE(bytes.ScratchBytes(), 2 * LITERALS);
}

TEST(ConfEntryBytes, ResolvingALargeRecordGivesItsScratchMemoryBack) {
    // The held bytes are counted across tests, so they are cleared before measuring.
    support::TempBuffer::Reset();
    const game::ConfBase large = conftest::Base(7, "@" + std::string(3u << 20, 'x'));
    game::ConfBase copy = large;
    const Bytes record = conftest::RecordBytes(copy);
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "lz4" : "bin");
        metagen::BundleWriter writer;
        writer.Add(compressed ? ConfEntry::FMT_LZ4 : ConfEntry::FMT_BIN, 7, 0,
                   game::ConfBase::STATIC_CLASS_ID, compressed ? conftest::Lz4Stored(record) : record);
        metagen::Configs configs;
        ASSERT_TRUE(conftest::LoadBytes(configs, writer.Bytes()));
        EXPECT_EQ(configs.Get<game::ConfBase>(7)->strid, large.strid);
        EXPECT_LE(support::TempBuffer::HeldBytes(), 3 * ConfEntryBytes::KEEP_SCRATCH_BYTES);
    }

    const Bytes stored = conftest::Lz4Stored(record);
    support::MemoryStream source{std::span<const std::uint8_t>(stored)};
    ConfEntryBytes bytes;
    bytes.Open(EntryOf(ConfEntry::FMT_LZ4, stored), source);
    // Proves that the scratch memory was really in use, so the zero after ReleaseScratch means
    // something.
    EXPECT_GE(bytes.ScratchBytes(), record.size());
    bytes.ReleaseScratch();
    EXPECT_EQ(bytes.ScratchBytes(), 0u);
}

}  // namespace
