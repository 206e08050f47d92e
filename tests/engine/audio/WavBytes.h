/*
 * Assembles a WAV file in memory from a few settable fields, so that a test can make the header
 * contradict itself or the samples. The body is written first, as an optional extra chunk, the
 * format chunk and then the samples. The outer header comes last because its size field needs the
 * finished body. The static helpers append little-endian numbers and four-character tags to
 * whichever vector is being filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

// Builds WAV files for decoder tests, one field at a time so that tests can break any of them.
struct WavBytes {
    // Tests fill these fields by position in braces, so their order matters to callers.
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 44100;
    std::uint16_t bits = 16;
    std::int32_t blockAlign = -1;  // -1: channels * bits / 8
    bool extensible = false;
    std::vector<std::uint8_t> data;
    std::string extraChunk;  // an odd-sized chunk placed before "fmt ", when not empty

    static void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        Put16(out, value & 0xFFFF);
        Put16(out, value >> 16);
    }
    static void Tag(std::vector<std::uint8_t>& out, const char* tag) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
    }

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> body;
        Tag(body, "WAVE");
        if (!extraChunk.empty()) {
            Tag(body, "LIST");
            Put32(body, static_cast<std::uint32_t>(extraChunk.size()));
            body.insert(body.end(), extraChunk.begin(), extraChunk.end());
            // RIFF chunks start at even offsets and the size leaves out the padding: "abc" is
            // stored as size 3 followed by 4 bytes.
            if (extraChunk.size() % 2 == 1) body.push_back(0);
        }
        Tag(body, "fmt ");
        Put32(body, extensible ? 40 : 16);
        Put16(body, extensible ? 0xFFFE : encoding);
        Put16(body, channels);
        Put32(body, sampleRate);
        // Only a negative value asks for the computed size, so a test can force 0. Stereo 16-bit
        // gives 2 * 16 / 8 = 4.
        const auto block = static_cast<std::uint32_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
        Put32(body, sampleRate * block);
        Put16(body, block);
        Put16(body, bits);
        if (extensible) {
            Put16(body, 22);
            Put16(body, bits);
            Put32(body, 0);
            Put16(body, encoding);
            // Completes the 22 bytes announced above: 2 + 4 + 2 + 14.
            for (int i = 0; i < 14; ++i) body.push_back(0);
        }
        Tag(body, "data");
        Put32(body, static_cast<std::uint32_t>(data.size()));
        body.insert(body.end(), data.begin(), data.end());
        std::vector<std::uint8_t> file;
        Tag(file, "RIFF");
        Put32(file, static_cast<std::uint32_t>(body.size()));
        for (const std::uint8_t byte : body) file.push_back(byte);
        return file;
    }
};

}  // namespace audio_test
