/*
 * Computes CRC-32 values by handing the work to Crc32, and checks a file against an expected
 * value. Text is converted to bytes chunk by chunk, so it uses the begin, add and finalize steps;
 * the other inputs take a single Compute call.
 */
#include "metagen/hash/Hash.h"

#include <array>

#include "metagen/hash/AsciiBytes.h"
#include "metagen/hash/Crc32.h"
#include "support/io/FileStream.h"
#include "support/io/IoErrors.h"
#include "support/log/Log.h"

namespace metagen {
namespace {

constexpr std::size_t ASCII_CHUNK = 512;

}  // namespace

std::uint32_t Hash::CRC32(std::string_view text) {
    std::array<std::uint8_t, ASCII_CHUNK> chunk;
    std::uint32_t crc = Crc32::BeginHash();
    // The loop relies on TakeAsciiBytes shortening text. The register carries over between chunks,
    // so their boundaries do not affect the result; empty text gives ~0xFFFFFFFF, which is 0.
    while (!text.empty()) {
        const std::size_t count = TakeAsciiBytes(text, chunk);
        crc = Crc32::AddHash(crc, std::span<const std::uint8_t>(chunk.data(), count));
    }
    return Crc32::FinalizeHash(crc);
}

std::uint32_t Hash::CRC32(std::span<const std::uint8_t> bytes) {
    return Crc32::Compute(bytes);
}

std::uint32_t Hash::CRC32(support::Stream& stream) {
    return Crc32::Compute(stream);
}

std::uint32_t Hash::CRC32File(const std::string& path) {
    support::FileStream file(path, support::FileStream::Mode::Read);
    const std::uint32_t crc = Crc32::Compute(file);
    file.Close();
    return crc;
}

bool Hash::CheckFileCRC32(const std::string& path, std::uint32_t expected) {
    std::uint32_t actual = 0;
    try {
        actual = CRC32File(path);
    } catch (const support::IoError&) {
        // Returning here keeps the initial 0 from being compared with expected.
        return false;
    }
    if (actual == expected) {
        return true;
    }
    support::Log::Error(fmt::format("File CRC32 error: {} {} VS {}", path, actual, expected));
    return false;
}

}  // namespace metagen
