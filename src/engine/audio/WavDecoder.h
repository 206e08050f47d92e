#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A WAV file that cannot be played: the text names the file, the byte offset and the problem.
class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DecodedWav {
    std::int32_t sampleRate = 0;
    std::int32_t channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// Files above this size are refused before they are decoded.
inline constexpr std::size_t MAX_WAV_BYTES = 64u << 20;

// Decodes a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits or 32-bit float (plain or extensible
// format), one or two channels, 8,000 to 192,000 Hz, into 16-bit samples. Every read is checked
// against the end of `bytes`; a malformed, truncated or unsupported file raises WavError naming
// `file`. Chunks other than "fmt " and "data" are skipped.
DecodedWav DecodeWav(std::span<const std::uint8_t> bytes, const std::string& file);

}  // namespace engine
