/*
 * Checks the wave function against hand-worked heights and against a double-precision formula.
 * WaveAt turns settings and a time into a wave, and WaveHeight evaluates that at a point, giving
 * height * sin(2 * pi * (distance / length + time * frequency)).
 */
#include "engine/environment/Wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Rings 4 apart, 0.5 high, a crest passing every 4 seconds.
const WaveSettings SEA{{0, 0, 0}, 4, 0.5f, 0.25f};

TEST(WaveTest, RisesAndFallsWithDistanceAndTime) {
    struct Case {
        std::string name;
        WaveSettings wave;
        float x, z;
        double time;
        float height;
    };
    // For "diagonally" the distance is hypot(3, 4) = 5, or 1.25 rings, the same height as at 0.25.
    // A length of zero or below gives flat water instead of a division by it.
    const std::vector<Case> cases = {
        {"at the origin", SEA, 0, 0, 0, 0},
        {"a quarter ring out", SEA, 1, 0, 0, 0.5f},
        {"three quarters out", SEA, 0, 3, 0, -0.5f},
        {"one ring further", SEA, 5, 0, 0, 0.5f},
        {"diagonally", SEA, 3, 4, 0, 0.5f},
        {"a second later", SEA, 1, 0, 1, 0},
        {"two seconds later", SEA, 1, 0, 2, -0.5f},
        {"a whole period later", SEA, 1, 0, 4, 0.5f},
        {"an origin elsewhere, its height ignored", {{10, 7, -10}, 4, 0.5f, 0.25f}, 11, -10, 0, 0.5f},
        {"running backwards", {{0, 0, 0}, 4, 0.5f, -0.25f}, 0, 0, 1, -0.5f},
        {"no wave length", {{0, 0, 0}, 0, 0.5f, 0.25f}, 1, 0, 0, 0},
        {"a negative wave length", {{0, 0, 0}, -4, 0.5f, 0.25f}, 1, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WaveHeight(WaveAt(c.wave, c.time), c.x, c.z), c.height, 1e-5f) << c.name;
}

TEST(WaveTest, StaysWithinAMillimetreOfTheExactWaveAfterHoursOfPlay) {
    // After 86400.9 s about 31968 cycles have passed, where neighbouring floats lie some 0.002
    // cycles apart. Rounding there could shift the height by over 2 mm, so whole cycles must be
    // dropped before narrowing to float.
    const WaveSettings wave{{3, 0, -2}, 7.5f, 0.4f, 0.37f};
    for (const double time : {0.0, 61.7, 3600.25, 36000.3, 86400.9}) {
        for (const float x : {-40.0f, 0.5f, 12.25f, 90.0f}) {
            const double d = std::hypot(double(x) - 3, 5.0 + 2);
            const double exact = double(0.4f) * std::sin(2 * M_PI * (d / 7.5 + time * double(0.37f)));
            EXPECT_NEAR(WaveHeight(WaveAt(wave, time), x, 5), exact, 1e-3) << "time " << time << " x " << x;
        }
    }
}

}  // namespace
}  // namespace engine
