#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// The ranges of a level template's fields (docs/templates.md lists them beside each field): wide
// enough for any level a designer would make, narrow enough that no value makes a level that
// never ends, ends at once, or spawns more than a phone can hold. A value outside is refused when
// the template loads.
struct LevelSeconds {
    static constexpr double MAX = 3600;
    static constexpr bool Accepts(double value) { return value >= 1 && value <= MAX; }
    static constexpr std::string_view EXPECTED = "in 1..3600";
};
struct LevelMoment {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= LevelSeconds::MAX; }
    static constexpr std::string_view EXPECTED = "in 0..3600";
};
struct SpawnPeriod {
    static constexpr bool Accepts(double value) { return value >= 0.1 && value <= LevelSeconds::MAX; }
    static constexpr std::string_view EXPECTED = "in 0.1..3600";
};
struct LevelDistance {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= 50; }
    static constexpr std::string_view EXPECTED = "in 0..50";
};
struct LevelSpeed {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= 50; }
    static constexpr std::string_view EXPECTED = "in 0..50";
};
struct ArrivalSpeed {
    static constexpr bool Accepts(double value) { return value >= 0.1 && value <= 50; }
    static constexpr std::string_view EXPECTED = "in 0.1..50";
};
struct StartBoards {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= 500; }
    static constexpr std::string_view EXPECTED = "in 0..500";
};
// The most sharks one level releases.
inline constexpr std::size_t MAX_ENEMY_SPAWNS = 100;

}  // namespace game
