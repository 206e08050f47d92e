#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animator parameter or state name (32-bit FNV-1a of its UTF-8 bytes), so that callers
// can look names up once and pass numbers afterwards. Equal names give equal ids in every run.
constexpr std::int32_t ParameterId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace engine
