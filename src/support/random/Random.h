#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace support {

// Which sequence a draw comes from. Game draws decide what happens (what spawns where, what a
// replay and the balance report see); Effects draws only decide how things look, so that a
// particle more or less in an effect never changes the course of a run.
enum class RandomStream : std::uint8_t { Game, Effects };

// The engine's random generator (xorshift128): one process-wide sequence per stream, so that every
// layer draws from the same game sequence. The world reseeds both when it is created, so that runs
// are repeatable. Main thread only.
class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };

    // Seeds both streams; the effects stream from a seed derived from `seed`.
    static void Seed(std::int32_t seed);
    static State GetState(RandomStream stream = RandomStream::Game);
    static void SetState(const State& state, RandomStream stream = RandomStream::Game);

    // Uniform in [min, max); answers min when max <= min.
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive,
                              RandomStream stream = RandomStream::Game);
    // Uniform in [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max, RandomStream stream = RandomStream::Game);
    // Uniform in [0, 1], both ends included.
    static float Value(RandomStream stream = RandomStream::Game);
    // Uniform over the disc of radius 1 around the origin.
    static glm::vec2 InsideUnitCircle(RandomStream stream = RandomStream::Game);

    // The next raw 32-bit draw.
    static std::uint32_t NextUInt(RandomStream stream = RandomStream::Game);
};

// A generator of its own, the same xorshift128 as Random's streams, for a player's stand-in that
// must not draw from the game's sequence (the bot). Its draws are plain integer and float arithmetic,
// so that a seed gives the same numbers on every platform and standard library.
class RandomSequence {
public:
    explicit RandomSequence(std::uint32_t seed);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Close to normal with this mean and standard deviation: the sum of twelve uniform draws less six
    // (the Irwin-Hall approximation), which needs no library function; never beyond six deviations.
    float Normal(float mean, float deviation);

private:
    Random::State _state;
};

}  // namespace support
