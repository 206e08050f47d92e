/*
 * Turns a requested level id into a progress record that starts there. The id is checked against
 * the catalogue first, then a data directory is chosen, and finally the record is preset and
 * flushed to disk. The same sorted id list serves both the check and the error message that lists
 * the valid ids.
 */
#include "app/launch/StartLevel.h"

#include <algorithm>

#include <fmt/format.h>

#include "GameStart.h"
#include "app/autoplay/BalanceRun.h"
#include "engine/platform/DataDirectory.h"
#include "game/progress/Save.h"
#include "support/io/IoErrors.h"

namespace app {

std::vector<std::int32_t> CatalogueIds(const game::LevelSettings& catalogue) {
    std::vector<std::int32_t> ids = catalogue.GetTutorialLevelsID();
    const std::vector<std::int32_t> game = catalogue.GetAllGameLevelsID();
    ids.insert(ids.end(), game.begin(), game.end());
    // unique drops only neighbouring duplicates, so an id found in both lists goes away only after
    // sorting.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::string DescribeIds(const std::vector<std::int32_t>& ascendingIds) {
    std::string text;
    // Each pass takes one run of consecutive ids. For {1, 2, 3, 5}, last moves from index 0 to 2
    // and gives "1 to 3"; the next pass starts at index 3 and gives "5", so the result is "1 to 3,
    // 5". An empty list gives an empty string.
    for (std::size_t first = 0; first < ascendingIds.size();) {
        std::size_t last = first;
        while (last + 1 < ascendingIds.size() && ascendingIds[last + 1] == ascendingIds[last] + 1) ++last;
        if (!text.empty()) text += ", ";
        text += last == first ? fmt::format("{}", ascendingIds[first])
                              : fmt::format("{} to {}", ascendingIds[first], ascendingIds[last]);
        first = last + 1;
    }
    return text;
}

namespace {

void RequireLevel(const game::LevelSettings& catalogue, std::int32_t id) {
    const std::vector<std::int32_t> ids = CatalogueIds(catalogue);
    if (!std::binary_search(ids.begin(), ids.end(), id))
        throw UnknownLevelError(
            ids.empty() ? fmt::format("--level {}: the catalogue Data/LevelSettings has no levels", id)
                        : fmt::format("--level {}: no level of the catalogue Data/LevelSettings has this id "
                                      "(valid ids: {})",
                                      id, DescribeIds(ids)));
}

}  // namespace

void StartAtLevel(engine::Preferences& store, const game::LevelSettings& catalogue, std::int32_t id) {
    RequireLevel(catalogue, id);
    // Read before PresetProgress so that the player's balance can be put back over whatever the
    // preset leaves. Without a stored balance, the preset's outcome stands.
    const std::optional<std::int32_t> coins =
        store.HasKey(game::Save::COIN_KEY) ? std::optional(store.GetInt(game::Save::COIN_KEY)) : std::nullopt;
    PresetProgress(store, catalogue, id);
    if (coins) store.SetInt(game::Save::COIN_KEY, *coins);
}

LevelStart::LevelStart(std::int32_t id, const std::string& dataDir,
                       const std::vector<std::string>& resourceRoots) {
    const game::LevelSettings catalogue = ReadLevelCatalogue(resourceRoots);
    // Before any directory is made or touched.
    RequireLevel(catalogue, id);
    if (dataDir.empty()) {
        _scratch.emplace();
        _dataDir = _scratch->Path();
    } else {
        engine::DataDirectory::SetOverride(dataDir);
        // Asks for the path back after the override, so the store below and DataDir() use the
        // directory as DataDirectory resolves it.
        _dataDir = engine::DataDirectory::Path();
    }
    engine::Preferences store(_dataDir);
    StartAtLevel(store, catalogue, id);
    // The run reads the record from disk through its own store, so an unwritten record must stop
    // the start here.
    if (!store.Flush())
        throw support::IoError("cannot write the progress record for --level to " + store.FilePath());
}

}  // namespace app
