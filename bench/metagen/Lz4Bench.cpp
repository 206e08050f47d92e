// LZ4 block decoding of a mixed corpus: our stream beside liblz4's LZ4_decompress_safe.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <random>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/MemoryStream.h"

namespace {

constexpr std::size_t CORPUS_SIZE = 16u << 20;
// The corpus divides into 64 blocks of this size.
constexpr std::size_t BLOCK_SIZE = 256u << 10;
// The most one Read is asked for, so a full block takes at least four reads and then one that
// returns 0.
constexpr std::size_t READ_SIZE = 64u << 10;

// Pieces of 1 to 64 KiB, each random, repetitive (short periods, long runs) or text-like.
std::vector<std::uint8_t> MixedCorpus() {
    static constexpr std::string_view WORDS[] = {"raft",    "shark",       "board", "cup",  "hook",
                                                 "rope",    "\"coins\": ", "level", "wave", "island",
                                                 "{\n    ", ",\n",         "12.5",  "true"};
    // A fixed seed makes the corpus, and so the compressed blocks, the same in every run.
    std::mt19937 random(21);
    std::vector<std::uint8_t> corpus;
    corpus.reserve(CORPUS_SIZE);
    while (corpus.size() < CORPUS_SIZE) {
        // The piece length is 1024 plus 0 to 64511, so 1024 to 65535 bytes. The cap at CORPUS_SIZE
        // makes the corpus end at exactly that size.
        const std::size_t end = std::min(CORPUS_SIZE, corpus.size() + 1024 + random() % (63u << 10));
        switch (random() % 3) {
            case 0:
                while (corpus.size() < end) corpus.push_back(static_cast<std::uint8_t>(random()));
                break;
            case 1: {
                const std::size_t period = 1 + random() % 16;
                const std::size_t start = corpus.size();
                // The end is checked here too, because a last piece cut short by the cap may be
                // smaller than its period.
                for (std::size_t i = 0; i < period && corpus.size() < end; ++i) {
                    corpus.push_back(static_cast<std::uint8_t>(random()));
                }
                // Repeats the first bytes of the piece by position: with a period of 3 and a start
                // of 100, byte 107 copies byte 100 + 7 % 3 = 101.
                while (corpus.size() < end)
                    corpus.push_back(corpus[start + (corpus.size() - start) % period]);
                break;
            }
            default:
                while (corpus.size() < end) {
                    // The last word of a piece may be cut at its end, and the space follows only
                    // if there is still room.
                    const std::string_view word = WORDS[random() % std::size(WORDS)];
                    for (std::size_t i = 0; i < word.size() && corpus.size() < end; ++i)
                        corpus.push_back(word[i]);
                    if (corpus.size() < end) corpus.push_back(' ');
                }
        }
    }
    return corpus;
}

// The corpus is made by its member initializer, before the constructor body reads it. Each block
// is compressed on its own, so it decodes without the blocks before it.
struct Fixture {
    std::vector<std::uint8_t> original = MixedCorpus();
    // Each block holds BLOCK_SIZE bytes of the original, the last one less.
    std::vector<std::vector<std::uint8_t>> blocks;

    Fixture() {
        for (std::size_t at = 0; at < original.size(); at += BLOCK_SIZE) {
            const int size = static_cast<int>(std::min(BLOCK_SIZE, original.size() - at));
            std::vector<std::uint8_t> block(static_cast<std::size_t>(LZ4_compressBound(size)));
            const int written = LZ4_compress_default(reinterpret_cast<const char*>(original.data() + at),
                                                     reinterpret_cast<char*>(block.data()), size,
                                                     static_cast<int>(block.size()));
            // Shrunk from the worst-case bound to the bytes written, because both decoders take
            // the block's size as the compressed length.
            block.resize(static_cast<std::size_t>(written));
            blocks.push_back(std::move(block));
        }
    }
};

const Fixture& Data() {
    static const Fixture fixture;
    return fixture;
}

void Lz4Ours(benchmark::State& state) {
    const Fixture& data = Data();
    // Allocated and zeroed before timing, at the exact decoded size, so that it can be compared
    // with the original as a whole.
    std::vector<std::uint8_t> output(data.original.size());
    metagen::Lz4DecoderStream decoder;
    support::MemoryStream input;
    std::uint64_t allocationsInRead = 0;
    for (auto _ : state) {
        std::size_t at = 0;
        for (const auto& block : data.blocks) {
            input.Attach(std::span<const std::uint8_t>(block));
            decoder.Reset(input, static_cast<std::int64_t>(block.size()));
            // Counting starts after Reset, so only allocations made while reading are included.
            const std::uint64_t before = bench::AllocationCount();
            // The starting 1 only lets the loop begin. Each pass reads, moves the position on by
            // what it got, and stops after a read of 0 bytes. The position runs on across blocks,
            // and the span never reaches past the output.
            for (std::size_t got = 1; got != 0; at += got) {
                got = decoder.Read(std::span(output).subspan(at, std::min(READ_SIZE, output.size() - at)));
            }
            allocationsInRead += bench::AllocationCount() - before;
        }
        benchmark::DoNotOptimize(output.data());
        // Makes the compiler treat the decoded bytes as used, so the writes to the output stay in
        // each iteration.
        benchmark::ClobberMemory();
    }
    // Compares what the last iteration left, outside the timed loop.
    if (output != data.original) {
        state.SkipWithError("decoded bytes differ from the original");
    }
    // A total over all iterations, not an average.
    state.counters["allocs_in_read"] = static_cast<double>(allocationsInRead);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.original.size()));
}

void Lz4Peer(benchmark::State& state) {
    const Fixture& data = Data();
    std::vector<std::uint8_t> output(data.original.size());
    for (auto _ : state) {
        std::size_t at = 0;
        for (const auto& block : data.blocks) {
            // Room for one block, or for what remains of the output if that is less.
            const int capacity = static_cast<int>(std::min(BLOCK_SIZE, output.size() - at));
            const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                                reinterpret_cast<char*>(output.data() + at),
                                                static_cast<int>(block.size()), capacity);
            at += static_cast<std::size_t>(got);
        }
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    if (output != data.original) {
        state.SkipWithError("decoded bytes differ from the original");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.original.size()));
}

}  // namespace

BENCHMARK(Lz4Ours)->Name("lz4/ours/mixed");
BENCHMARK(Lz4Peer)->Name("lz4/liblz4/mixed");
