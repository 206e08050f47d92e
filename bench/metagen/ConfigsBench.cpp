// The configuration store: loading a large entry table beside msgpack-cxx parsing the same table,
// and resolving one large LZ4 entry.
#include <benchmark/benchmark.h>
#include <lz4hc.h>
#include <msgpack.hpp>

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "AllocationCounter.h"
#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/Configs.h"
#include "metagen/conf/EntryIndex.h"
#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNews.h"
#include "support/io/MemoryStream.h"
#include "support/log/PlatformLog.h"

namespace {

constexpr std::uint32_t ENTRIES = 100000;
constexpr std::size_t LZ4_RECORD_SIZE = 64u << 10;

// Ids as the packer gives them (28-bit CRCs, so 5-byte MessagePack), every fourth entry with a
// string id, as real bundles mix both.
std::vector<std::uint8_t> LargeBundle() {
    // One default record is serialised once and stored for all entries, so they differ in their
    // ids but not in their content.
    game::ConfBase record;
    const std::vector<std::uint8_t> bytes = metagen::BundleWriter::RecordBytes(record);
    metagen::BundleWriter writer;
    for (std::uint32_t i = 0; i < ENTRIES; ++i) {
        const std::uint32_t id = metagen::Configs::ID("@bench/entry" + std::to_string(i));
        // Entries 0, 4, 8 and so on get a string id, the others 0. The constant has bits set above
        // the 28 an id uses, so the result is never 0, never equals an id, and differs whenever
        // the ids differ.
        writer.Add(metagen::ConfEntry::FMT_BIN, id, i % 4 == 0 ? id ^ 0x5A5A5A5Au : 0,
                   game::ConfBase::STATIC_CLASS_ID, bytes);
    }
    return writer.Bytes();
}

// Built on the first call, before the timed loop of whichever benchmark runs first, then shared,
// so both sides read the same bytes. It lives until the process ends, which keeps spans over it
// valid.
const std::vector<std::uint8_t>& Bundle100k() {
    static const std::vector<std::uint8_t> bundle = LargeBundle();
    return bundle;
}

std::uint32_t TableSize(const std::vector<std::uint8_t>& bundle) {
    std::uint32_t size = 0;
    // The table's length is a four-byte field at offset 5, so the table starts at byte 9, where
    // LoadPeer begins to parse. The offset is unaligned, hence memcpy; the bytes are taken in the
    // machine's own order, and the bundle must hold at least 9 of them.
    std::memcpy(&size, bundle.data() + 5, 4);
    return size;
}

void LoadOurs(benchmark::State& state) {
    const std::vector<std::uint8_t>& bundle = Bundle100k();
    const bool echo = support::PlatformLog::SetEcho(false);
    // One store takes every load, and the check after the loop wants exactly 100000 entries, so a
    // second load that added to the table instead of replacing it would be reported as an error.
    metagen::Configs configs;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        configs.Load(std::make_unique<support::MemoryStream>(std::span<const std::uint8_t>(bundle)));
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(configs.Count());
    }
    support::PlatformLog::SetEcho(echo);
    if (configs.Count() != static_cast<std::int32_t>(ENTRIES)) state.SkipWithError("entries missing");
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ENTRIES));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TableSize(bundle)));
}

// The table the store builds, from the rows msgpack-cxx parsed: the same entries, checked as the
// store checks them, indexed by the same code. Answers the failure, or null.
const char* PeerTable(const msgpack::object_array& table, std::uint32_t tableSize,
                      std::vector<metagen::ConfEntry>& entries, metagen::EntryIndex& index) {
    // clear keeps the capacity, so the vector's own storage is allocated on the first iteration
    // and reused after that.
    entries.clear();
    entries.reserve(table.size);
    for (std::uint32_t i = 0; i < table.size; ++i) {
        const msgpack::object_array& row = table.ptr[i].via.array;
        if (row.size < 6) return "short row";
        metagen::ConfEntry entry;
        entry.format = row.ptr[0].as<std::uint32_t>();
        entry.id = row.ptr[1].as<std::uint32_t>();
        entry.strid = row.ptr[2].as<std::uint32_t>();
        entry.class_id = row.ptr[3].as<std::uint32_t>();
        // Column 4 counts from the end of the table: with a table of 1000 bytes, an offset of 20
        // becomes HEADER_BYTES + 1020.
        entry.stream_pos = metagen::Configs::HEADER_BYTES + tableSize + row.ptr[4].as<std::uint32_t>();
        entry.stream_size = row.ptr[5].as<std::int32_t>();
        if (entry.format > metagen::ConfEntry::MAX_FORMAT || entry.id == 0 || entry.stream_size == 0)
            return "bad row";
        entries.push_back(std::move(entry));
    }
    return index.Fill(entries) == entries.size() ? nullptr : "duplicate id";
}

void LoadPeer(benchmark::State& state) {
    const std::vector<std::uint8_t>& bundle = Bundle100k();
    const std::uint32_t tableSize = TableSize(bundle);
    std::vector<metagen::ConfEntry> entries;
    metagen::EntryIndex index;
    for (auto _ : state) {
        // The handle owns the parsed objects and is destroyed at the end of each iteration, so
        // freeing them is timed too. The entries outlive it because PeerTable copies plain numbers
        // out of the rows.
        const msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bundle.data()) + 9, tableSize);
        if (const char* failure = PeerTable(handle.get().via.array, tableSize, entries, index)) {
            state.SkipWithError(failure);
            break;
        }
        benchmark::DoNotOptimize(entries.data());
    }
    if (entries.size() != ENTRIES) state.SkipWithError("entries missing");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ENTRIES));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tableSize));
}

// A ConfNews whose MessagePack is about 64 KiB: news items of varied text, as an LZ4 entry.
std::vector<std::uint8_t> Lz4Bundle(std::size_t& recordSize) {
    game::ConfNews news;
    // The whole record is serialised again before each new item to measure it, which is slow but
    // happens before any timing. The loop stops at the first size of 65536 bytes or more.
    for (std::uint32_t i = 0; metagen::BundleWriter::RecordBytes(news).size() < LZ4_RECORD_SIZE; ++i) {
        auto item = std::make_shared<game::ConfNewsItem>();
        item->id = i;
        item->title = "Raft news " + std::to_string(i * 7919u);
        item->text = "Boards drift from the north-east at " + std::to_string(i % 17) +
                     " knots; sharks seen: " + std::to_string(i * 31u % 101u) + ".";
        item->start_stamp = 1700000000u + i * 3600u;
        item->end_stamp = item->start_stamp + 86400u;
        news.items.push_back(std::move(item));
    }
    const std::vector<std::uint8_t> record = metagen::BundleWriter::RecordBytes(news);
    recordSize = record.size();
    // LZ4_compressBound gives the worst case, so the output fits even when the text does not
    // shrink; the block is then cut to the size LZ4 returns.
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(record.size()))));
    block.resize(static_cast<std::size_t>(
        LZ4_compress_HC(reinterpret_cast<const char*>(record.data()), reinterpret_cast<char*>(block.data()),
                        static_cast<int>(record.size()), static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX)));
    metagen::BundleWriter writer;
    writer.Add(metagen::ConfEntry::FMT_LZ4, 1, 0, game::ConfNews::STATIC_CLASS_ID,
               metagen::BundleWriter::Lz4Stored(static_cast<std::uint32_t>(record.size()), block));
    return writer.Bytes();
}

void ResolveLz4(benchmark::State& state) {
    std::size_t recordSize = 0;
    const std::vector<std::uint8_t> bundle = Lz4Bundle(recordSize);
    const bool echo = support::PlatformLog::SetEcho(false);
    metagen::Configs configs;
    configs.Load(std::make_unique<support::MemoryStream>(std::span<const std::uint8_t>(bundle)));
    support::PlatformLog::SetEcho(echo);
    for (auto _ : state) {
        const std::shared_ptr<game::ConfBase> record = configs.At(0);
        benchmark::DoNotOptimize(record.get());
        // The record is handed back within the iteration: if it stayed resolved in the store,
        // later iterations could time a lookup instead of the decompression.
        configs.Release(*record);
    }
    // This counts the whole bundle, header and table included, while the throughput below is in
    // uncompressed record bytes.
    state.counters["compressed_bytes"] = static_cast<double>(bundle.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * recordSize));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

}  // namespace

// PairedRounds matches cases whose names differ only in the middle part, so the first and last
// parts must stay the same here and on the next line.
BENCHMARK(LoadOurs)->Name("configs/ours/load-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPeer)->Name("configs/msgpack-cxx/load-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveLz4)->Name("configs/ours/resolve-lz4-64KiB")->Unit(benchmark::kMicrosecond);
