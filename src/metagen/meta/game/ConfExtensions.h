#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "metagen/meta/game/ConfBase.h"

namespace game {

// Names derived from a configuration record's string id ("@levels/a" in the examples).

// The part of `strid` after its last "/", or the whole of it: "a".
std::string ShortAlias(const ConfBase& config);
// `strid` without its first character (the "@" marker): "levels/a".
std::string StatsAlias(const ConfBase& config);
// StatsAlias with every occurrence of `part` removed; an empty part removes nothing.
std::string StatsAliasWithout(const ConfBase& config, std::string_view part);
// `strid` with every "@" removed and every "/" replaced by "_": "levels_a".
std::string GetSceneName(const ConfBase& config);
// The record's id, or 0 for no record.
std::uint32_t SafeId(const ConfBase* config);

}  // namespace game
