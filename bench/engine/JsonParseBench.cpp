// What counting the nesting while parsing costs: the depth-limited reader every JSON input goes
// through, beside the library's plain parse of the same template-like document; and how parse time
// grows with a replay-like array of records (bytes per second stays flat when it grows linearly).
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/json/JsonDocument.h"

namespace {

// A template of 200 objects with ten components each, fields of every common kind.
const std::string& TemplateText() {
    static const std::string text = [] {
        std::string children;
        for (int object = 0; object < 200; ++object) {
            std::string components;
            for (int component = 0; component < 10; ++component)
                components += fmt::format(
                    R"({}{{"type": "Mover", "speed": {}.5, "direction": [0, 0, 1], "label": "mover {}",)"
                    R"( "points": [1, 2, 3, 4], "target": {{"ref": "Child{}"}}}})",
                    component ? ", " : "", component, component, object);
            children += fmt::format(R"({}{{"name": "Child{}", "position": [{}, 0, 0], "components": [{}]}})",
                                    object ? ", " : "", object, object, components);
        }
        return fmt::format(R"({{"name": "Root", "children": [{}]}})", children);
    }();
    return text;
}

void BM_ParseOurs(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(support::ParseJsonDocument<nlohmann::json>(TemplateText(), "bench.json"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TemplateText().size()));
}

void BM_ParsePlain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(TemplateText()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TemplateText().size()));
}

// A replay-shaped document of `count` input records, as a recording of many levels holds.
std::string RecordsText(std::int64_t count) {
    std::string records;
    records.reserve(static_cast<std::size_t>(count) * 110);
    for (std::int64_t i = 0; i < count; ++i)
        records +=
            fmt::format(R"({}{{"frame": {}, "record": {{"source": "Touch", "phase": "Move", "device": 0,)"
                        R"( "finger": 1, "position": [{}.5, {}.25]}}}})",
                        i ? ", " : "", i / 3, i % 1080, i % 1920);
    return fmt::format(R"({{"version": 1, "input": [{}]}})", records);
}

void BM_ParseRecordsOurs(benchmark::State& state) {
    const std::string text = RecordsText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(support::ParseJsonDocument<nlohmann::json>(text, "bench.json"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseRecordsPlain(benchmark::State& state) {
    const std::string text = RecordsText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_ParseOurs)->Name("json/ours/template");
BENCHMARK(BM_ParsePlain)->Name("json/nlohmann/template");
BENCHMARK(BM_ParseRecordsOurs)
    ->Name("json/ours/records")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRecordsPlain)
    ->Name("json/nlohmann/records")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
