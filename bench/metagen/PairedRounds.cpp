#include "PairedRounds.h"

#include <algorithm>

#include <fmt/format.h>

namespace bench {

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "<subject>/<side>/<case>" split in three; false for another shape.
bool SplitName(const std::string& name, std::string& subject, std::string& side, std::string& kase) {
    const std::size_t first = name.find('/');
    const std::size_t second = first == std::string::npos ? first : name.find('/', first + 1);
    if (second == std::string::npos) return false;
    subject = name.substr(0, first);
    side = name.substr(first + 1, second - first - 1);
    kase = name.substr(second + 1);
    return true;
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
        auto [it, added] = _cases.try_emplace(name);
        if (added) _order.push_back(name);
        it->second.times.push_back(run.GetAdjustedRealTime());
        it->second.unit = benchmark::GetTimeUnitString(run.time_unit);
        std::string counters;
        for (const auto& [key, counter] : run.counters) counters += fmt::format(" {}={:.4g}", key, counter.value);
        it->second.counters = counters;
    }
}

void PairedRounds::Print(std::FILE* out) const {
    std::fprintf(out, "%-40s %14s %7s  %s\n", "case (median of rounds)", "time", "rounds", "paired ratio, counters");
    for (const std::string& name : _order) {
        const Case& ours = _cases.at(name);
        std::string ratios;
        std::string subject, side, kase;
        if (SplitName(name, subject, side, kase) && side == "ours") {
            for (const auto& [peerName, peer] : _cases) {
                std::string peerSubject, peerSide, peerCase;
                if (!SplitName(peerName, peerSubject, peerSide, peerCase)) continue;
                if (peerSubject != subject || peerCase != kase || peerSide == "ours") continue;
                const std::size_t n = std::min(ours.times.size(), peer.times.size());
                std::vector<double> perRound;
                for (std::size_t i = 0; i < n; ++i) perRound.push_back(peer.times[i] / ours.times[i]);
                if (!perRound.empty()) ratios += fmt::format(" {:.2f}x {}", Median(perRound), peerSide);
            }
        }
        std::fprintf(out, "%-40s %11.4g %-2s %7zu %s%s\n", name.c_str(), Median(ours.times), ours.unit,
                     ours.times.size(), ratios.c_str(), ours.counters.c_str());
    }
}

}  // namespace bench
