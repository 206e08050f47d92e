/*
 * Derives names from a record's string id, building new strings and leaving the record unchanged.
 */
#include "metagen/meta/game/ConfExtensions.h"

namespace game {

std::string ShortAlias(const ConfBase& config) {
    const std::string& strid = config.strid;
    const auto slash = strid.rfind('/');
    return slash == std::string::npos ? strid : strid.substr(slash + 1);
}

std::string StatsAlias(const ConfBase& config) {
    // The empty case is split off because substr(1) on an empty string throws std::out_of_range.
    return config.strid.empty() ? "" : config.strid.substr(1);
}

std::string StatsAliasWithout(const ConfBase& config, std::string_view part) {
    std::string alias = StatsAlias(config);
    // An empty part would match without moving `at` forward, and the loop below would never end.
    if (part.empty()) return alias;
    std::string result;
    std::size_t at = 0;
    // The search resumes behind each match, so text joined by a removal is not matched again:
    // "aabb" without "ab" gives "ab".
    for (auto found = alias.find(part); found != std::string::npos; found = alias.find(part, at)) {
        result.append(alias, at, found - at);
        at = found + part.size();
    }
    result.append(alias, at);
    return result;
}

std::string GetSceneName(const ConfBase& config) {
    std::string name;
    name.reserve(config.strid.size());
    for (const char c : config.strid) {
        if (c == '@') continue;
        name += c == '/' ? '_' : c;
    }
    return name;
}

std::uint32_t SafeId(const ConfBase* config) {
    return config ? config->id : 0;
}

}  // namespace game
