// The game on a resource folder layered over the shipped one that holds one hostile file (or a few
// that nest each other): every such file is refused at load with one line naming the file, the
// place and the value, in bounded time and memory, instead of growing without end in the reader or
// making a level that never ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::ReadAll;
using Files = std::map<std::string, std::string>;

// A fault that grows without end should fail the test, not take the machine's memory; the
// sanitizers reserve far more address space than that limit, so their builds run without it.
#ifdef __SANITIZE_ADDRESS__
const std::string MEMORY_LIMIT;
#else
// Shell text put before the game's command, with its own semicolon. The unit is KiB, so the game
// gets about 4 GB of address space, and an allocation beyond that fails.
const std::string MEMORY_LIMIT = "ulimit -v 4000000;";
#endif

// The root of the shipped resources: the cases read their templates from it, and the runs list it
// as a resource folder beneath the test's own layer.
const std::string SHIPPED = std::string(DW_SOURCE_DIR) + "/assets/Resources";

// Parses the file anew at each call, so a case can change its copy without touching another's.
nlohmann::json Shipped(const std::string& path) {
    return nlohmann::json::parse(ReadAll(SHIPPED + "/" + path));
}

// `count` templates Deep/N0.. where each nests the next `fanOut` times, the shipped level 1
// nesting the first; each name is padded to `nameBytes`.
Files NestingChain(int count, int fanOut, std::size_t nameBytes = 0) {
    // Maps a path inside the layer to the text of the file to be written there.
    Files files;
    for (int i = 0; i < count; ++i) {
        std::string name = "N" + std::to_string(i);
        // The larger of the two sizes means that padding never cuts a name: with `nameBytes` 0,
        // "N12" stays as it is. Only the name inside the file grows; the file's path keeps the
        // short form that the templates refer to.
        name.resize(std::max(name.size(), nameBytes), '~');
        nlohmann::json node{{"name", name}};
        // The last template nests nothing, so the chain ends and the files alone contain no cycle.
        if (i + 1 < count)
            for (int j = 0; j < fanOut; ++j)
                node["children"].push_back({{"template", "Deep/N" + std::to_string(i + 1)}});
        files["Deep/N" + std::to_string(i) + ".json"] = node.dump();
    }
    // The shipped level keeps its own content and gets the chain as one more child. Written under
    // the same path in the layer, it takes the place of the shipped level, which is how the game
    // comes to load the chain.
    nlohmann::json level = Shipped("Levels/Level1.json");
    level["children"].push_back({{"template", "Deep/N0"}});
    files["Levels/Level1.json"] = level.dump();
    return files;
}

// The shipped template at `path` with one field of its first component of `type` set to `value`.
Files WithField(const std::string& path, const std::string& type, const std::string& field,
                const nlohmann::json& value) {
    // Everything but the one field stays as shipped, so the refusal can only be about that field.
    nlohmann::json document = Shipped(path);
    // By reference, so that the change lands in the document. If no component has the type, the
    // document goes back unchanged and the case fails because its error is missing.
    for (auto& component : document["components"])
        if (component["type"] == type) {
            component[field] = value;
            break;
        }
    return {{path, document.dump()}};
}

nlohmann::json SpawnTimes(int count) {
    // Made an array explicitly, because a default json value is null and a count of 0 would then
    // give null instead of an empty list.
    nlohmann::json times = nlohmann::json::array();
    // Time 0 lies inside the allowed 0..3600, so only the number of elements can be refused.
    for (int i = 0; i < count; ++i) times.push_back({{"Time", 0}});
    return times;
}

// One case: `name` becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores; `error` is a part of the expected message, not all of it.
struct HostileResource {
    const char* name;
    // A function rather than the files themselves, so the shipped files are read and the large
    // texts built only when the case runs, not while the tests are being listed.
    std::function<Files()> files;
    std::string error;
};

// GoogleTest finds this overload by the argument's type and prints the name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const HostileResource& resource, std::ostream* out) {
    *out << resource.name;
}

class BoundedResources : public ::testing::TestWithParam<HostileResource> {
protected:
    // Declared before the paths because both are built from it.
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string layer = temp.Path() + "/layer";
};

TEST_P(BoundedResources, AreRefusedAtLoadWithOneLineNamingTheFileThePlaceAndTheValue) {
    for (const auto& [path, text] : GetParam().files()) {
        // The paths hold folders of their own, such as Deep/N0.json, and an output stream does not
        // create missing folders.
        std::filesystem::create_directories(std::filesystem::path(layer + "/" + path).parent_path());
        std::ofstream(layer + "/" + path) << text;
    }
    // The layer comes first so that its files win over shipped ones at the same path. The frame
    // count bounds the run, so even a level that never ends would let the process finish.
    const GameRunResult run =
        Driftwood(temp,
                  {"--headless", "--frames", "300", "--seed", "2", "--data-dir", data, "--analytics-delay",
                   "0", "--resources", layer, "--resources", SHIPPED, "--resources", DW_BUILD_RESOURCES},
                  MEMORY_LIMIT);
    // Either code will do here, since it shows only that the process was not killed or crashed;
    // the refusal itself is checked by the text below.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "the game ends on its own: " << run.exitCode;
    // The output is cut in the failure message because some cases carry names of 12 MiB.
    EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err.substr(0, 4000);
}

// The nesting cases each aim at one limit. Level1 is 1 deep, N0 is 2 and N30 is 32, so N31 is one
// too deep and the error stands in N30. Twenty files stay within that depth, but doubling gives
// 2^20 - 1 = 1048575 objects, over 50000. Six names of 12582912 bytes make 75497472, over
// 67108864, while five make 62914560, so the sixth file, N5, is the one refused. The other cases
// put a single value outside its range, some only just, such as -1 for 0..1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedResources,
    ::testing::Values(
        HostileResource{
            "ThirtyTwoFilesEachNestingTheNextTwice", [] { return NestingChain(32, 2); },
            "expected resources nested at most 32 deep, got the chain Levels/Level1 -> Deep/N0 -> "
            "Deep/N1 -> "},
        HostileResource{"TwentyFilesEachNestingTheNextTwice", [] { return NestingChain(20, 2); },
                        "expected a template of at most 50000 objects with its nested ones, got more through "
                        "Levels/Level1 -> Deep/N0 -> Deep/N1 -> "},
        HostileResource{"AChainOfSixThousandNestedFiles", [] { return NestingChain(6000, 1); },
                        "Deep/N30.json: /children/0/template: expected resources nested at most 32 deep"},
        HostileResource{
            "SixLargeFilesNestingEachOther", [] { return NestingChain(6, 1, 12u << 20); },
            "Deep/N4.json: /children/0/template: expected resources nested with at most 67108864 "
            "bytes of text in all, got more through Levels/Level1 -> Deep/N0 -> Deep/N1 -> Deep/N2 -> "
            "Deep/N3 -> Deep/N4 -> Deep/N5"},
        HostileResource{
            "HugeStartBoardsCount",
            [] { return WithField("Levels/Level1.json", "Level", "startBoardsCount", 2147483647); },
            "Levels/Level1.json: /components/0/startBoardsCount: expected an integer in 0..500, got "
            "2147483647"},
        HostileResource{"TenThousandStartBoards",
                        [] { return WithField("Levels/Level1.json", "Level", "startBoardsCount", 10000); },
                        "/startBoardsCount: expected an integer in 0..500, got 10000"},
        HostileResource{
            "EndlessDuration", [] { return WithField("Levels/Level1.json", "Level", "duration", 1e308); },
            "Levels/Level1.json: /components/0/duration: expected a number in 1..3600, got 1e+308"},
        HostileResource{"ZeroDuration",
                        [] { return WithField("Levels/Level1.json", "Level", "duration", 0); },
                        "/duration: expected a number in 1..3600, got 0"},
        HostileResource{"NegativeDuration",
                        [] { return WithField("Levels/Level1.json", "Level", "duration", -5); },
                        "/duration: expected a number in 1..3600, got -5"},
        HostileResource{"ZeroSpawnInterval",
                        [] { return WithField("Levels/Level1.json", "Level", "spawnInterval", 0); },
                        "/spawnInterval: expected a number in 0.1..3600, got 0"},
        HostileResource{
            "AHundredThousandSharksAtTheStart",
            [] { return WithField("Levels/Level1.json", "Level", "enemySpawnTimes", SpawnTimes(100000)); },
            "Levels/Level1.json: /components/0/enemySpawnTimes: expected at most 100 elements, got "
            "100000"},
        HostileResource{"ASharkMomentPastAnyLevel",
                        [] {
                            // The first moment, 5, is within range and the second is not, so the
                            // error has to point at index 1.
                            return WithField("Levels/Level1.json", "Level", "enemySpawnTimes",
                                             nlohmann::json::array({{{"Time", 5}}, {{"Time", 1e9}}}));
                        },
                        "/enemySpawnTimes/1/Time: expected a number in 0..3600, got 1000000000"},
        HostileResource{
            "ASharkPayingTheWholeIntegerRange",
            [] { return WithField("Shark.json", "CoinCollector", "coinCount", 2147483647); },
            "Shark.json: /components/3/coinCount: expected an integer in 0..1000, got 2147483647"},
        HostileResource{"ASharkTakingCoinsAway",
                        [] { return WithField("Shark.json", "CoinCollector", "coinCount", -50); },
                        "Shark.json: /components/3/coinCount: expected an integer in 0..1000, got -50"},
        HostileResource{"ARaftTakingCoinsAway",
                        [] { return WithField("Raft.json", "CoinCollector", "coinCount", -1); },
                        "Raft.json: /components/2/coinCount: expected an integer in 0..1000, got -1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
