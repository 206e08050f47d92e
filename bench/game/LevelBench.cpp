#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "app/launch/StartLevel.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/platform/FrameFlushedPreferences.h"
#include "engine/reflect/LayeredFileSource.h"
#include "engine/reflect/Resources.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/Sdks.h"
#include "game/GameTypes.h"
#include "game/flow/G.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Level.h"
#include "game/flow/LevelRanges.h"
#include "game/flow/MetaLogReset.h"
#include "game/flow/Session.h"
#include "game/flow/Startup.h"
#include "support/log/PlatformLog.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/framework/WindowTypes.h"
#include "ui/windows/StartWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr float STEP = engine::FixedStepDriver::STEP_SECONDS;
// Long enough for every shark to have arrived, circled and swum in to bite.
constexpr int WARM_UP_FRAMES = 60 * 25;

// A folder of its own for the run's preferences and the level it plays; removed at the end.
class Scratch {
public:
    // mkdtemp replaces the X characters in place with a unique ending and creates the folder, so
    // it needs a writable string, and the path is taken from that string afterwards.
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "driftwood-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        path = pattern;
        fs::create_directories(path / "data");
    }
    ~Scratch() { fs::remove_all(path); }
    // Creates the parent folders first, because opening an ofstream does not, and names such as
    // Resources/Levels/Level1.json are nested.
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }
    fs::path path;
};

// Every level the same for the run: gentle waves, no spawning while it runs (its longest time and spawn
// period, far past any run's frames), `sharks` released at once and
// `items` boards scattered before play; a raft that outlasts any number of bites.
void WriteLevel(const Scratch& scratch, int sharks, int items) {
    nlohmann::json enemies = nlohmann::json::array();
    for (int i = 0; i < sharks; ++i) enemies.push_back({{"Time", 0}});
    const nlohmann::json level = {
        {"name", "Level1"},
        {"components",
         {{{"type", "Level"},
           {"spawn", {{"ref", "SpawnLine"}}},
           {"spawnWidth", 12},
           {"duration", game::LevelSeconds::MAX},
           {"boardsOnStart", items > 0},
           {"startBoardsCount", items},
           {"spawnBoardSpeed", 0.5},
           {"spawnInterval", game::LevelSeconds::MAX},
           {"lootSpawnInterval", game::LevelSeconds::MAX},
           {"spawnSharkRadius", 10},
           {"enemySpawnTimes", enemies}}}},
        {"children",
         {{{"name", "SpawnLine"}, {"position", {0, 0, 30}}},
          {{"name", "Water"}, {"components", {{{"type", "WaterSurface"}, {"waveHeight", 0.2}}}}}}}};
    // Whichever level the record's sequence comes to, it is this one.
    for (const std::int32_t id : app::CatalogueIds(app::ReadLevelCatalogue(app::DefaultResourceRoots())))
        scratch.Write("Resources/Levels/Level" + std::to_string(id) + ".json", level.dump());
    nlohmann::json raft = nlohmann::json::parse(std::ifstream(fs::path(DW_SOURCE_RESOURCES) / "Raft.json"));
    for (auto& component : raft["components"])
        if (component["type"] == "RaftBuilder") component["segmentHealth"] = 1'000'000'000;
    scratch.Write("Resources/Raft.json", raft.dump());
}

// The game headless from start-up to a level in play, then steady frames measured.
// A fixed count of frames: ten minutes of level time, inside the longest level a template may give, so
// that the level is still in play when the measured frames end however fast they run.
constexpr int LEVEL_FRAMES = 60 * 600;

void PlayLevel(benchmark::State& state, int sharks, int items) {
    const bool echo = support::PlatformLog::SetEcho(false);
    Scratch scratch;
    WriteLevel(scratch, sharks, items);
    game::RegisterMetaLogReset();
    game::RegisterGameTypes();
    ui::RegisterWindowTypes();
    {
        engine::World world(engine::WorldOptions{.seed = 7, .headless = true});
        engine::FrameFlushedPreferences preferences(world, (scratch.path / "data").string());
        // Past the tutorial, where most play happens: the raft decays too and nothing pauses the level.
        preferences.Store().SetInt("completed", 5);
        preferences.Store().SetFloat("version", 0.01f);
        preferences.Store().SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        preferences.Store().Flush();
        engine::Resources resources(engine::LayeredFolders(
            {scratch.path / "Resources", fs::path(DW_SOURCE_RESOURCES), fs::path(DW_BUILD_RESOURCES)}));
        game::GameResources::Scope scope(resources);
        engine::Sdks::Install(std::make_unique<engine::OfflineAnalyticsSdk>(0));
        game::RegisterGameScenes(world.Scenes());
        world.Scenes().LoadAsync(game::GAME_SCENE);
        const auto ready = [] {
            game::G* g = game::G::Instance();
            return g && g->HasSave() && g->Session().GetState() == game::Session::State::Ready;
        };
        for (int i = 0; i < 60 * 30 && !ready() && !game::Startup::Failed(); ++i) world.Step(STEP);
        if (!ready()) {
            state.SkipWithError(("the level did not load: " + game::Startup::FailureLine()).c_str());
            support::PlatformLog::SetEcho(echo);
            return;
        }
        ui::ControllerOf(*game::G::Instance()).GetOrCreateWindow<ui::StartWindow>()->PlayClick();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) world.Step(STEP);
        game::Level& level = *game::G::Instance()->Session().Level();
        // What the case's name says, before and after the measured frames: `items` scattered and at
        // most the board and the cup of the spawn attempts that every level makes as play starts.
        const auto check = [&](const char* when) {
            const auto sharksNow = static_cast<int>(level.Enemies().size());
            const auto itemsNow = static_cast<int>(level.Boards().size());
            const bool playing = game::G::Instance()->Session().GetState() == game::Session::State::Playing;
            state.counters["sharks"] = sharksNow;
            state.counters["items"] = itemsNow;
            state.counters["playing"] = playing;
            if (sharksNow == sharks && itemsNow >= items && itemsNow <= items + 2 && playing) return true;
            state.SkipWithError(
                fmt::format("{} the level has {} sharks and {} items and is {}in play, not {} and {} in play",
                            when, sharksNow, itemsNow, playing ? "" : "not ", sharks, items)
                    .c_str());
            return false;
        };
        if (!check("before the measured frames")) {
            support::PlatformLog::SetEcho(echo);
            return;
        }
        const std::uint64_t before = bench::AllocationCount();
        for (auto _ : state) world.Step(STEP);
        const std::uint64_t allocations = bench::AllocationCount() - before;
        state.counters["allocs/frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        check("after the measured frames");
    }
    support::PlatformLog::SetEcho(echo);
}

void LevelWithSharksAndItems(benchmark::State& state) {
    PlayLevel(state, 20, 300);
}

// No sharks, and with items at 0 boardsOnStart is false as well, which leaves the fixed cost of a
// level's frame.
void EmptyLevel(benchmark::State& state) {
    PlayLevel(state, 0, 0);
}

}  // namespace

BENCHMARK(LevelWithSharksAndItems)
    ->Name("level/ours/20-sharks-300-items")
    ->Iterations(LEVEL_FRAMES)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyLevel)->Name("level/ours/empty")->Iterations(LEVEL_FRAMES)->Unit(benchmark::kMicrosecond);
