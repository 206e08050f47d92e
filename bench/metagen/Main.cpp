// bench_metagen's main: one fixed memory state for every case and its peer, and paired rounds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PairedRounds.h"

namespace {

// "--rounds=N" is this executable's own flag; it is taken out before the library sees the rest.
int TakeRounds(std::vector<char*>& args) {
    constexpr std::string_view FLAG = "--rounds=";
    int rounds = bench::PairedRounds::DEFAULT_ROUNDS;
    for (auto it = args.begin(); it != args.end();) {
        const std::string_view arg(*it);
        if (arg.starts_with(FLAG)) {
            rounds = std::atoi(arg.substr(FLAG.size()).data());
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    // Both sides of each comparison allocate blocks of megabytes per iteration (msgpack-cxx's zone,
    // our record lists and tables). glibc's default mmap threshold adapts to the blocks freed
    // before, so whether such a block is fresh pages, faulted in on every iteration, or reused heap
    // depends on what ran earlier in the process: one side's time, and the ratio, could flip from
    // one run to the next. Fixed settings serve every block below 32 MiB from the heap and never
    // give the heap back, so both sides always work in reused, already-mapped memory.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);

    // Short measurements, repeated in rounds (see PairedRounds.h). Flags given on the command line
    // come later and win.
    std::vector<char*> args(argv, argv + argc);
    const int rounds = TakeRounds(args);
    if (rounds < 1) {
        std::fprintf(stderr, "bench_metagen: --rounds takes a whole number of at least 1\n");
        return 1;
    }
    static char minTime[] = "--benchmark_min_time=0.05";
    args.insert(args.begin() + 1, minTime);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    bench::PairedRounds paired;
    paired.RunRounds(rounds);
    paired.Print(stdout);
    benchmark::Shutdown();
    return 0;
}
