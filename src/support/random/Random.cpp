/*
 * Draws pseudo-random numbers from states of four 32-bit words. Random picks one of two shared
 * states by stream while RandomSequence keeps its own, and both go through SeedState, Advance and
 * UnitFloat. Every draw changes the state, so adding, dropping or reordering draws changes all
 * later results of a seed.
 */
#include "support/random/Random.h"

#include <array>

namespace support {

namespace {
constexpr std::uint32_t SEED_MULTIPLIER = 1812433253u;
// Keeps the effects stream apart from the game stream for the same world seed.
constexpr std::uint32_t EFFECTS_SEED_SALT = 0x9E3779B9u;

// The enumerator is the index, so a new stream needs another entry here. Until Seed runs, both
// streams start from the same words.
Random::State& Current(RandomStream stream) {
    static std::array<Random::State, 2> states{
        {{123456789u, 362436069u, 521288629u, 88675123u}, {123456789u, 362436069u, 521288629u, 88675123u}}};
    return states[static_cast<std::size_t>(stream)];
}

// Each word derives from the one before, modulo 2^32: seed 0 gives 0, 1, 1812433254 and so on. The
// + 1 rules out an all-zero state, which Advance could never leave.
void SeedState(Random::State& s, std::uint32_t seed) {
    s.x = seed;
    s.y = s.x * SEED_MULTIPLIER + 1;
    s.z = s.y * SEED_MULTIPLIER + 1;
    s.w = s.z * SEED_MULTIPLIER + 1;
}

std::uint32_t Advance(Random::State& s) {
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float UnitFloat(std::uint32_t bits) {
    constexpr std::uint32_t MANTISSA = 0x7FFFFFu;
    return static_cast<float>(bits & MANTISSA) / static_cast<float>(MANTISSA);
}
}  // namespace

void Random::Seed(std::int32_t seed) {
    SeedState(Current(RandomStream::Game), static_cast<std::uint32_t>(seed));
    SeedState(Current(RandomStream::Effects), static_cast<std::uint32_t>(seed) ^ EFFECTS_SEED_SALT);
}

Random::State Random::GetState(RandomStream stream) {
    return Current(stream);
}

void Random::SetState(const State& state, RandomStream stream) {
    Current(stream) = state;
}

std::uint32_t Random::NextUInt(RandomStream stream) {
    return Advance(Current(stream));
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive, RandomStream stream) {
    // An empty range returns without a draw, leaving the stream where it was.
    if (maxExclusive <= min) return min;
    // The 64-bit difference cannot overflow, even from the lowest int32 to the highest. For
    // Range(5, 8) the span is 3, and a draw of 10 gives 5 + 10 % 3 = 6.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(NextUInt(stream) % span));
}

float Random::Value(RandomStream stream) {
    return UnitFloat(NextUInt(stream));
}

float Random::Range(float min, float max, RandomStream stream) {
    return min + (max - min) * Value(stream);
}

glm::vec2 Random::InsideUnitCircle(RandomStream stream) {
    // Points of the square outside the disc are rejected, so a call uses two draws per attempt and
    // their count varies.
    for (;;) {
        const glm::vec2 p{Range(-1.0f, 1.0f, stream), Range(-1.0f, 1.0f, stream)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

RandomSequence::RandomSequence(std::uint32_t seed) : _state{} {
    SeedState(_state, seed);
}

std::uint32_t RandomSequence::NextUInt() {
    return Advance(_state);
}

float RandomSequence::Value() {
    return UnitFloat(NextUInt());
}

float RandomSequence::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSequence::Normal(float mean, float deviation) {
    constexpr int DRAWS = 12;
    float sum = 0;
    for (int i = 0; i < DRAWS; ++i) sum += Value();
    // Twelve uniform values have variance 12 × 1/12 = 1, so no scaling is needed: sum 7.5, mean 10
    // and deviation 2 give 13.
    return mean + deviation * (sum - DRAWS / 2.0f);
}

}  // namespace support
