// CRC-32 of one large buffer: ours beside zlib's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "metagen/hash/Crc32.h"

namespace {

constexpr std::size_t SIZE = 16u << 20;

// The fixed seed gives the same bytes in every run, and both cases share the one buffer, filled on
// the first call, before any timed loop.
const std::vector<std::uint8_t>& Buffer() {
    static const std::vector<std::uint8_t> buffer = [] {
        std::mt19937 random(11);
        std::vector<std::uint8_t> bytes(SIZE);
        for (auto& value : bytes) value = static_cast<std::uint8_t>(random());
        return bytes;
    }();
    return buffer;
}

void Crc32Ours(benchmark::State& state) {
    const auto& buffer = Buffer();
    for (auto _ : state) {
        // Without DoNotOptimize the unused checksum could be dropped along with the work that
        // computes it.
        benchmark::DoNotOptimize(metagen::Crc32::Compute(buffer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SIZE));
}

void Crc32Zlib(benchmark::State& state) {
    const auto& buffer = Buffer();
    for (auto _ : state) {
        // A fresh zlib checksum starts from 0. The 16 MiB length fits uInt, so one call covers the
        // whole buffer.
        benchmark::DoNotOptimize(crc32(0L, buffer.data(), static_cast<uInt>(buffer.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SIZE));
}

}  // namespace

BENCHMARK(Crc32Ours)->Name("crc32/ours/16MiB");
BENCHMARK(Crc32Zlib)->Name("crc32/zlib/16MiB");
