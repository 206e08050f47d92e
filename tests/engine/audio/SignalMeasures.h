#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace audio_test {

// Upward zero crossings per second over a stretch of one channel (`stride` samples apart), which
// is the frequency of a clean tone.
inline double CrossingFrequency(std::span<const std::int16_t> samples, std::size_t stride,
                                double sampleRate) {
    std::size_t crossings = 0, first = 0, last = 0;
    for (std::size_t i = stride; i < samples.size(); i += stride) {
        if (samples[i - stride] < 0 && samples[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    if (crossings < 2) return 0;
    return static_cast<double>(crossings - 1) * sampleRate /
           (static_cast<double>(last - first) / static_cast<double>(stride));
}

inline int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The largest jump between neighbouring samples: a click, where a clip cuts or starts off zero, is
// a jump of a large share of the peak; a smooth tone of frequency f and peak A jumps at most
// 2 pi f A / rate.
inline int LargestStep(std::span<const std::int16_t> samples) {
    int step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(static_cast<int>(samples[i]) - static_cast<int>(samples[i - 1])));
    return step;
}

// The root-mean-square frequency, from the energy of the first difference against the signal's:
// a sine's own frequency, about 1.1 times the fundamental for a triangle, far above it for square
// waves and clicks. A measure of how harsh a sound is.
inline double RmsFrequency(std::span<const std::int16_t> samples, double sampleRate) {
    double energy = 0, differenceEnergy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
        if (i == 0) continue;
        const double difference = static_cast<double>(samples[i]) - samples[i - 1];
        differenceEnergy += difference * difference;
    }
    if (energy == 0) return 0;
    return sampleRate / (2 * 3.14159265358979323846) * std::sqrt(differenceEnergy / energy);
}

}  // namespace audio_test
