// SaveToFile and LoadFromFile of a save document whose local game holds 1,000 items, in a
// temporary directory. A save includes syncing the temporary file and the directory to the device,
// so its figure depends on the file system under the temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "AllocationCounter.h"
#include "SaveDocument.h"
#include "metagen/persist/AesKeys.h"
#include "metagen/persist/Persister.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"

namespace {

constexpr std::size_t ITEMS = 1000;
constexpr const char* SECRET = "bench-device-id";

// A directory of its own for one benchmark, removed afterwards; the persister's log lines are
// kept off the terminal meanwhile.
class Workspace {
public:
    Workspace() : _echo(support::PlatformLog::SetEcho(false)) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "driftwood-persist-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = pattern;
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        support::Log::Reset();
        support::PlatformLog::SetEcho(_echo);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string SaveFile() const { return _path + "/kek"; }

private:
    bool _echo;
    std::string _path;
};

void Report(benchmark::State& state, const metagen::PersistError& last, std::uint64_t allocations) {
    if (!last.IsOk()) state.SkipWithError(last.ToString().c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * last.Bytes);
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void SaveOurs(benchmark::State& state) {
    const Workspace workspace;
    const metagen::AesKeys keys = metagen::AesKeys::LoadFromFile(DW_SHIPPED_DEPLOYMENT_FILE);
    const game::DataSave document = bench::MakeSaveDocument(ITEMS);
    metagen::PersistError last;
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        last = metagen::Persister::SaveToFile(document, workspace.SaveFile(), SECRET, keys);
        benchmark::DoNotOptimize(last);
    }
    Report(state, last, bench::AllocationCount() - before);
}

void LoadOurs(benchmark::State& state) {
    const Workspace workspace;
    const metagen::AesKeys keys = metagen::AesKeys::LoadFromFile(DW_SHIPPED_DEPLOYMENT_FILE);
    metagen::PersistError last =
        metagen::Persister::SaveToFile(bench::MakeSaveDocument(ITEMS), workspace.SaveFile(), SECRET, keys);
    game::DataSave loaded;
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        last = metagen::Persister::LoadFromFile(loaded, workspace.SaveFile(), SECRET, keys);
        benchmark::DoNotOptimize(loaded);
    }
    Report(state, last, bench::AllocationCount() - before);
}

}  // namespace

BENCHMARK(SaveOurs)->Name("persist/ours/save-1k")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadOurs)->Name("persist/ours/load-1k")->Unit(benchmark::kMicrosecond);
