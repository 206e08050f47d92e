// A save document whose local game holds 100,000 items, written and read through our adapters and
// Meta beside msgpack-cxx packing and unpacking the same document shape into the same records.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "SaveDocument.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/Meta.h"
#include "support/io/MemoryStream.h"

namespace {

constexpr std::size_t ITEMS = 100000;

const game::DataSave& Document() {
    static const game::DataSave save = bench::MakeSaveDocument(ITEMS);
    return save;
}

// Encoded once by our own writer and then parsed by both read benchmarks, so they work on
// identical bytes.
const std::vector<std::uint8_t>& Encoded() {
    static const std::vector<std::uint8_t> bytes = [] {
        support::MemoryStream stream;
        metagen::MsgPackDataWriter writer(stream);
        // Sync gets a copy it may modify, since Document hands out a const reference.
        game::DataSave document = Document();
        metagen::Meta::Sync(metagen::MetaSyncContext::NewForWrite(writer), document);
        return stream.ToVector();
    }();
    return bytes;
}

// Allocations are divided by iterations times ITEMS: 500,000 allocations over 5 iterations give 1
// per item. The bytes passed in are those of one document.
void Report(benchmark::State& state, std::size_t bytes, std::uint64_t allocations) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ITEMS));
    state.counters["allocs/item"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * ITEMS);
}

void WriteOurs(benchmark::State& state) {
    game::DataSave document = Document();
    support::MemoryStream stream;
    metagen::MsgPackDataWriter writer(stream);
    // Read after the stream and writer exist, so their construction is left out, but growth of the
    // stream during the first iteration is counted.
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        // Without emptying the stream, documents would pile up, and the length reported below
        // would no longer be that of a single one.
        stream.SetLength(0);
        writer.reset(stream);
        metagen::Meta::Sync(metagen::MetaSyncContext::NewForWrite(writer), document);
        benchmark::DoNotOptimize(stream.Data().data());
    }
    Report(state, static_cast<std::size_t>(stream.Length()), bench::AllocationCount() - before);
}

// Writes the header and then the bytes, and both must state the same size. This is the older raw
// format, which has no one-byte length form: a 40-byte string gets a 3-byte header.
void PackRaw(msgpack::packer<msgpack::sbuffer>& packer, const std::string& text) {
    packer.pack_v4raw(static_cast<std::uint32_t>(text.size()));
    packer.pack_v4raw_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

// A game is an array of three: the external id, the player as [id, name], and the items as [id,
// proto_id, amount]. The packer does not check counts, so each pack_array number must match the
// values packed after it. UnpackGame reads the same positions.
void PackGame(msgpack::packer<msgpack::sbuffer>& packer, const game::DataGame& game) {
    packer.pack_array(3);
    PackRaw(packer, game.ext_id);
    packer.pack_array(2);
    packer.pack_uint32(game.player.id);
    PackRaw(packer, game.player.name);
    packer.pack_array(static_cast<std::uint32_t>(game.items.size()));
    for (const auto& item : game.items) {
        packer.pack_array(3);
        packer.pack_uint32(item.id);
        packer.pack_uint32(item.proto_id);
        packer.pack_int32(item.amount);
    }
}

void WritePeer(benchmark::State& state) {
    const game::DataSave& document = Document();
    msgpack::sbuffer buffer;
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        // Drops the content but keeps the buffer's memory, so later iterations reuse it.
        buffer.clear();
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // The document is an array of two games, local first; ReadPeer takes them in that order.
        packer.pack_array(2);
        PackGame(packer, *document.local);
        PackGame(packer, *document.remote);
        benchmark::DoNotOptimize(buffer.data());
    }
    Report(state, buffer.size(), bench::AllocationCount() - before);
}

void ReadOurs(benchmark::State& state) {
    const auto& bytes = Encoded();
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        // Stream, reader and document are new in each iteration, so building and destroying them
        // is part of the measured time. The peer likewise makes a new document each time.
        support::MemoryStream stream(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        metagen::MsgPackDataReader reader(stream);
        game::DataSave document;
        const auto result = metagen::Meta::SyncSafe(
            metagen::MetaSyncContext::NewForRead(game::AutogenBundle::createById, reader), document);
        if (result != metagen::MetaIoError::NONE) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(document.local->items.data());
    }
    Report(state, bytes.size(), bench::AllocationCount() - before);
}

// The text is not null-terminated, so the length is passed. The copy lets the result outlive the
// parsed object.
std::string RawText(const msgpack::object& object) {
    return std::string(object.via.str.ptr, object.via.str.size);
}

void UnpackGame(const msgpack::object& object, game::DataGame& game) {
    const auto& fields = object.via.array;
    game.ext_id = RawText(fields.ptr[0]);
    game.player.id = fields.ptr[1].via.array.ptr[0].as<std::uint32_t>();
    game.player.name = RawText(fields.ptr[1].via.array.ptr[1]);
    const auto& items = fields.ptr[2].via.array;
    // Sized once from the array's count and then filled by index, so the list does not grow step
    // by step.
    game.items.resize(items.size);
    for (std::uint32_t i = 0; i < items.size; ++i) {
        const auto& item = items.ptr[i].via.array;
        game.items[i].id = item.ptr[0].as<std::uint32_t>();
        game.items[i].proto_id = item.ptr[1].as<std::uint32_t>();
        game.items[i].amount = item.ptr[2].as<std::int32_t>();
    }
}

void ReadPeer(benchmark::State& state) {
    const auto& bytes = Encoded();
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        // The handle owns the parsed tree and must live until both games are copied out of it.
        const msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        game::DataSave document;
        const auto& games = handle->via.array;
        // This relies on a newly constructed DataSave already holding both games, as nothing here
        // creates them.
        UnpackGame(games.ptr[0], *document.local);
        UnpackGame(games.ptr[1], *document.remote);
        benchmark::DoNotOptimize(document.local->items.data());
    }
    Report(state, bytes.size(), bench::AllocationCount() - before);
}

}  // namespace

// Each of our cases stands next to its peer, so the two are measured close together in time.
BENCHMARK(WriteOurs)->Name("msgpack/ours/write-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(WritePeer)->Name("msgpack/msgpack-cxx/write-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOurs)->Name("msgpack/ours/read-100k")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPeer)->Name("msgpack/msgpack-cxx/read-100k")->Unit(benchmark::kMillisecond);
