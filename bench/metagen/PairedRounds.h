#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Runs every selected case once per round, for `rounds` rounds, each case right after or before its
// peer (cases are registered side by side), and reports each case's median over the rounds and,
// for each case `<subject>/ours/<case>` that has a peer `<subject>/<other>/<case>`, the paired
// ratio peer time / our time: the median of the rounds' ratios over the rounds in which the pair
// ran fastest (FAST_SHARE of them; see FastRoundsRatio in the source).
//
// Why rounds, pairs and fast rounds: on a shared machine the CPU's speed changes by half or more
// for seconds at a time, as neighbours come and go. Two cases measured seconds apart then see
// different machines, so a case and its peer are measured within a fraction of a second of each
// other. That is not enough alone: a busy neighbour slows the two sides by different amounts (a
// side bound by memory less than one bound by arithmetic), so the ratio itself moves with the
// neighbours. Interference only ever adds time, so the rounds in which both sides ran close to
// their best are the ones that measure the code; their ratio is what stays put from run to run.
// Only plain iteration runs count: aggregates the library adds (with repetitions) are left out.
class PairedRounds final : public benchmark::BenchmarkReporter {
public:
    static constexpr int DEFAULT_ROUNDS = 40;
    // The share of rounds, the fastest for the pair, whose ratios count.
    static constexpr double FAST_SHARE = 1.0 / 3;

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
        std::string counters;  // the last round's user counters, for display
    };
    std::vector<std::string> _order;  // names in the order they first ran
    std::map<std::string, Case> _cases;
};

}  // namespace bench
