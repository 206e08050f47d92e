#include "support/random/Random.h"

namespace support {

namespace {
constexpr std::uint32_t SEED_MULTIPLIER = 1812433253u;

Random::State& Current() {
    static Random::State state{123456789u, 362436069u, 521288629u, 88675123u};
    return state;
}
}  // namespace

void Random::Seed(std::int32_t seed) {
    auto& s = Current();
    s.x = static_cast<std::uint32_t>(seed);
    s.y = s.x * SEED_MULTIPLIER + 1;
    s.z = s.y * SEED_MULTIPLIER + 1;
    s.w = s.z * SEED_MULTIPLIER + 1;
}

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) { Current() = state; }

std::uint32_t Random::NextUInt() {
    auto& s = Current();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    constexpr std::uint32_t MANTISSA = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & MANTISSA) / static_cast<float>(MANTISSA);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace support
