#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Runs every selected case once per round, for `rounds` rounds, each case right after or before its
// peer (cases are registered side by side), and reports each case's median over the rounds and,
// for each case `<subject>/ours/<case>` that has a peer `<subject>/<other>/<case>`, the median of
// the rounds' ratios peer time / our time.
//
// Why rounds and paired ratios: on a shared machine the CPU's speed can change by half or more
// for seconds at a time. Two cases measured seconds apart then see different machines, and the
// ratio of their medians flips with whichever speed each median happened to fall on. A case and
// its peer measured within a fraction of a second of each other mostly see the same machine, so
// the median of the rounds' ratios moves much less from run to run than the ratio of medians.
// Only plain iteration runs count: aggregates the library adds (with repetitions) are left out.
class PairedRounds final : public benchmark::BenchmarkReporter {
public:
    static constexpr int DEFAULT_ROUNDS = 15;

    // Runs the rounds; the library's flags (filter, minimum time) apply to each round.
    void RunRounds(int rounds);
    // One line per case: its median time and, for our side, the paired ratio against each peer.
    void Print(std::FILE* out) const;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    struct Case {
        std::vector<double> times;  // one per round, in the case's own unit
        const char* unit = "ns";
        std::string counters;       // the last round's user counters, for display
    };
    std::vector<std::string> _order;  // names in the order they first ran
    std::map<std::string, Case> _cases;
};

}  // namespace bench
