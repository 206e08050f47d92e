#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace support {

// The engine's one random generator (xorshift128), process-wide so that every layer draws from the
// same sequence. The world reseeds it when it is created, so that runs are repeatable.
// Main thread only.
class Random {
public:
    struct State {
        std::uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };

    static void Seed(std::int32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // Uniform in [min, max); answers min when max <= min.
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // Uniform in [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform over the disc of radius 1 around the origin.
    static glm::vec2 InsideUnitCircle();

    // The next raw 32-bit draw.
    static std::uint32_t NextUInt();
};

}  // namespace support
