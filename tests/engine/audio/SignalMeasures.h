#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace audio_test {

// Upward zero crossings per second over a stretch of one channel (`stride` samples apart), which
// is the frequency of a clean tone.
inline double CrossingFrequency(std::span<const std::int16_t> samples, std::size_t stride, double sampleRate) {
    std::size_t crossings = 0, first = 0, last = 0;
    for (std::size_t i = stride; i < samples.size(); i += stride) {
        if (samples[i - stride] < 0 && samples[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    if (crossings < 2) return 0;
    return static_cast<double>(crossings - 1) * sampleRate / (static_cast<double>(last - first) / static_cast<double>(stride));
}

inline int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

}  // namespace audio_test
