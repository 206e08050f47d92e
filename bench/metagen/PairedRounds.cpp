/*
 * Gathers benchmark times over repeated rounds and prints them as medians and ratios. RunRounds
 * hands the object itself to the library as reporter, the library calls ReportRuns with finished
 * runs, and Print reads what has piled up, so it comes last. A case and its peer are matched by
 * position in their time lists, which stands for the round as long as neither side has a failed
 * run, since a failed run adds no time.
 */
#include "PairedRounds.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace bench {

namespace {

// Takes a copy, so sorting leaves the caller's round order alone. The list must not be empty. An
// even count averages the middle two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "<subject>/<side>/<case>" split in three; false for another shape.
bool SplitName(const std::string& name, std::string& subject, std::string& side, std::string& kase) {
    const std::size_t first = name.find('/');
    // Only the first two slashes split, so a case part may contain more of them; on false the
    // outputs are left untouched.
    const std::size_t second = first == std::string::npos ? first : name.find('/', first + 1);
    if (second == std::string::npos) return false;
    subject = name.substr(0, first);
    side = name.substr(first + 1, second - first - 1);
    kase = name.substr(second + 1);
    return true;
}

// The median of peer time / our time over the rounds in which the pair ran fastest: a round's
// slowness is the sum of each side's time over that side's best time, and the least slow
// FAST_SHARE of the rounds count (at least one).
double FastRoundsRatio(const std::vector<double>& ours, const std::vector<double>& peer) {
    const std::size_t n = std::min(ours.size(), peer.size());
    const double bestOurs = *std::min_element(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(n));
    const double bestPeer = *std::min_element(peer.begin(), peer.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<std::pair<double, double>> rounds;  // slowness, ratio
    rounds.reserve(n);
    // With ours 10, 20 and peer 30, 40, the rounds get slowness 2 and about 3.33 and ratios 3 and
    // 2; one round is kept, so the answer is 3.
    for (std::size_t i = 0; i < n; ++i)
        rounds.emplace_back(ours[i] / bestOurs + peer[i] / bestPeer, peer[i] / ours[i]);
    std::sort(rounds.begin(), rounds.end());
    // The product is cut to a whole number: 40 rounds keep 13, while 1 or 2 rounds would keep 0
    // without the max.
    const std::size_t kept =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) * PairedRounds::FAST_SHARE));
    std::vector<double> ratios;
    for (std::size_t i = 0; i < kept; ++i) ratios.push_back(rounds[i].second);
    return Median(std::move(ratios));
}

}  // namespace

void PairedRounds::RunRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) benchmark::RunSpecifiedBenchmarks(this);
}

void PairedRounds::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            continue;
        }
        if (run.run_type != Run::RT_Iteration) continue;
        const std::string name = run.benchmark_name();
        // The map sorts by name, so a name new to it also goes into _order, which Print follows.
        auto [it, added] = _cases.try_emplace(name);
        if (added) _order.push_back(name);
        it->second.times.push_back(run.GetAdjustedRealTime());
        it->second.unit = benchmark::GetTimeUnitString(run.time_unit);
        std::string counters;
        for (const auto& [key, counter] : run.counters)
            counters += fmt::format(" {}={:.4g}", key, counter.value);
        it->second.counters = counters;
    }
}

void PairedRounds::Print(std::FILE* out) const {
    std::fprintf(out, "%-40s %14s %7s  %s\n", "case (median of rounds)", "time", "rounds",
                 "paired ratio, counters");
    for (const std::string& name : _order) {
        const Case& ours = _cases.at(name);
        std::string ratios;
        std::string subject, side, kase;
        if (SplitName(name, subject, side, kase) && side == "ours") {
            for (const auto& [peerName, peer] : _cases) {
                std::string peerSubject, peerSide, peerCase;
                if (!SplitName(peerName, peerSubject, peerSide, peerCase)) continue;
                if (peerSubject != subject || peerCase != kase || peerSide == "ours") continue;
                if (ours.times.empty() || peer.times.empty()) continue;
                ratios += fmt::format(" {:.2f}x {}", FastRoundsRatio(ours.times, peer.times), peerSide);
            }
        }
        // This median covers all rounds, so the printed ratio need not equal the quotient of two
        // printed times.
        std::fprintf(out, "%-40s %11.4g %-2s %7zu %s%s\n", name.c_str(), Median(ours.times), ours.unit,
                     ours.times.size(), ratios.c_str(), ours.counters.c_str());
    }
}

}  // namespace bench
