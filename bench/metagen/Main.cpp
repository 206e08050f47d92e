// bench_metagen's main: one fixed memory state for every case and its peer, and medians by default.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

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

    // Each case is repeated and reported as its median, repetitions of all cases interleaved so that
    // a slow spell of the machine does not fall on one side only. Flags given on the command line
    // come later and win.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, aggregates, interleaving});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
