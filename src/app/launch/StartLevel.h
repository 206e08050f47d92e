#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/autoplay/ScratchDirectory.h"
#include "engine/platform/Preferences.h"
#include "game/flow/LevelSettings.h"

namespace app {

// A level id that the catalogue does not have; the message names it and the valid ids.
class UnknownLevelError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Every level id of the catalogue once, ascending.
std::vector<std::int32_t> CatalogueIds(const game::LevelSettings& catalogue);

// Ascending ids as the player reads them, consecutive runs as ranges: "1 to 3, 5, 7 to 15".
std::string DescribeIds(const std::vector<std::int32_t>& ascendingIds);

// Sets the progress record in `store` so that the next start plays level `id`, as a player who
// reached it would (app::PresetProgress), keeping the coin balance the store holds. Raises
// UnknownLevelError, touching nothing, when the catalogue has no level `id`. Takes effect in the
// store at once; on disk once the store is flushed.
void StartAtLevel(engine::Preferences& store, const game::LevelSettings& catalogue, std::int32_t id);

// What --level prepares before any run starts: the data directory the run is to use, with its
// progress record set to the level (StartAtLevel) and written. That directory is `dataDir` (the
// --data-dir given) when not empty, so that a designer can go on from there; otherwise a scratch
// directory that goes with this object, so that the player's progress is never touched. Raises
// UnknownLevelError for an id the catalogue does not have, game::StartupError when the catalogue
// of `resourceRoots` cannot be read, support::IoError when the directory cannot be made or written.
class LevelStart {
public:
    LevelStart(std::int32_t id, const std::string& dataDir, const std::vector<std::string>& resourceRoots);

    const std::string& DataDir() const { return _dataDir; }
    bool Scratch() const { return _scratch.has_value(); }

private:
    std::optional<ScratchDirectory> _scratch;
    std::string _dataDir;
};

}  // namespace app
