/*
 * Decodes a WAV file held in memory into interleaved 16-bit samples, throwing WavError with the
 * file name and byte offset when something does not fit. DecodeWav walks the chunks in file order,
 * lets ReadFormat check the "fmt " chunk, and converts the first "data" chunk through ToSample.
 * ByteReader carries the position through all of this and checks bounds in Take, which the other
 * reads go through. Because ReadFormat admits only certain layouts, the conversion needs no
 * further checks.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
// Marks a longer "fmt " chunk whose real encoding is stored in the sub-format field.
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Reads little-endian values from a byte span; every read past the end raises WavError.
class ByteReader {
public:
    // Keeps a reference to the file name and a view of the bytes, so both must outlive the reader.
    ByteReader(std::span<const std::uint8_t> bytes, const std::string& file) : _bytes(bytes), _file(file) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _bytes.size() - _offset; }

    std::span<const std::uint8_t> Take(std::size_t count, std::string_view what) {
        // Comparing with what remains, rather than adding count to the offset, cannot overflow
        // however large the announced size is.
        if (count > Remaining())
            Fail(fmt::format("expected {} ({} bytes), got only {} bytes before the end", what, count,
                             Remaining()));
        const auto taken = _bytes.subspan(_offset, count);
        _offset += count;
        return taken;
    }
    std::uint16_t U16(std::string_view what) {
        const auto b = Take(2, what);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }
    std::uint32_t U32(std::string_view what) {
        const auto b = Take(4, what);
        // Each byte is widened to unsigned before shifting; as a plain int, a high top byte would
        // run into the sign bit.
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    std::string Tag(std::string_view what) {
        const auto b = Take(4, what);
        return std::string(b.begin(), b.end());
    }

    [[noreturn]] void Fail(std::string_view problem) const { FailAt(_offset, problem); }
    [[noreturn]] void FailAt(std::size_t offset, std::string_view problem) const {
        throw WavError(fmt::format("{}: at byte {}: {}", _file, offset, problem));
    }

private:
    std::span<const std::uint8_t> _bytes;
    const std::string& _file;
    std::size_t _offset = 0;
};

struct Format {
    std::uint16_t encoding = 0;  // FORMAT_PCM or FORMAT_FLOAT
    std::int32_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t bits = 0;
};

// Leaves the reader exactly size bytes after where it started, so the caller's chunk walk stays
// aligned. The values are checked only after the whole chunk has been read, which is why the
// errors give offsets from start.
Format ReadFormat(ByteReader& reader, std::uint32_t size) {
    const std::size_t start = reader.Offset();
    if (size < 16) reader.Fail(fmt::format("expected a \"fmt \" chunk of at least 16 bytes, got {}", size));
    Format format;
    format.encoding = reader.U16("the sample encoding");
    format.channels = reader.U16("the channel count");
    // A rate of 2^31 or more turns negative here and is then refused by the range check.
    format.sampleRate = static_cast<std::int32_t>(reader.U32("the sample rate"));
    reader.U32("the byte rate");
    const std::uint16_t blockAlign = reader.U16("the block size");
    format.bits = reader.U16("the bits per sample");
    if (format.encoding == FORMAT_EXTENSIBLE) {
        // The 16 basic bytes plus the 8, 2 and 14 read below make 40.
        if (size < 40)
            reader.Fail(fmt::format("expected an extensible \"fmt \" chunk of 40 bytes, got {}", size));
        reader.Take(8, "the extension's size, valid bits and channel mask");
        format.encoding = reader.U16("the sub-format");
        reader.Take(14, "the rest of the sub-format");
    }
    // Cannot go below zero: 16 or 40 bytes have been consumed, and size was checked against each.
    // A chunk of 18 bytes skips 2 here.
    reader.Take(size - (reader.Offset() - start), "the rest of the \"fmt \" chunk");

    if (format.encoding != FORMAT_PCM && format.encoding != FORMAT_FLOAT)
        reader.FailAt(start,
                      fmt::format("expected PCM (1) or float (3) samples, got encoding {}", format.encoding));
    if (format.channels < 1 || format.channels > 2)
        reader.FailAt(start + 2, fmt::format("expected 1 or 2 channels, got {}", format.channels));
    if (format.sampleRate < 8000 || format.sampleRate > 192000)
        reader.FailAt(start + 4,
                      fmt::format("expected a sample rate in 8000..192000 Hz, got {}", format.sampleRate));
    const bool bitsSupported = format.encoding == FORMAT_FLOAT ? format.bits == 32
                                                               : format.bits == 8 || format.bits == 16 ||
                                                                     format.bits == 24 || format.bits == 32;
    if (!bitsSupported)
        reader.FailAt(start + 14, fmt::format("expected 8, 16, 24 or 32-bit PCM or 32-bit float, got {} bits",
                                              format.bits));
    // Two channels of 16 bits need 2 * 16 / 8 = 4. Requiring this exact size means samples are
    // packed without padding, so DecodeWav can step through them by sample width alone.
    if (blockAlign != format.channels * format.bits / 8)
        reader.FailAt(
            start + 12,
            fmt::format("expected a block of {} bytes for {} channels of {} bits, got {}",
                        format.channels * format.bits / 8, format.channels, format.bits, blockAlign));
    return format;
}

// Integer samples wider than 16 bits keep their two highest bytes, which come last in
// little-endian order; the lower ones are dropped. b must point to at least format.bits / 8 bytes.
std::int16_t ToSample(const Format& format, const std::uint8_t* b) {
    switch (format.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            return static_cast<std::int16_t>((b[0] - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(b[0] | b[1] << 8);
        case 24:
            return static_cast<std::int16_t>(b[1] | b[2] << 8);
        default:
            break;
    }
    // Only 32-bit samples get this far, and that width is shared by PCM and float, so the encoding
    // decides.
    if (format.encoding == FORMAT_PCM) return static_cast<std::int16_t>(b[2] | b[3] << 8);
    float value;
    std::memcpy(&value, b, sizeof value);
    // Clamping would let NaN through, and rounding it has no defined result; infinities become
    // silence too, rather than full scale.
    if (!std::isfinite(value)) value = 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

}  // namespace

DecodedWav DecodeWav(std::span<const std::uint8_t> bytes, const std::string& file) {
    ByteReader reader(bytes, file);
    if (bytes.size() > MAX_WAV_BYTES)
        reader.FailAt(
            0, fmt::format("expected a WAV file of at most {} bytes, got {}", MAX_WAV_BYTES, bytes.size()));
    if (reader.Tag("the \"RIFF\" tag") != "RIFF") reader.FailAt(0, "expected the \"RIFF\" tag of a WAV file");
    // Read only to move past it; the loop below goes by the bytes actually present.
    reader.U32("the RIFF size");
    if (reader.Tag("the \"WAVE\" tag") != "WAVE")
        reader.FailAt(8, "expected the \"WAVE\" form of a RIFF file");

    std::optional<Format> format;
    // One to seven stray bytes at the end are too few for a chunk header and raise an error in Tag
    // or U32.
    while (reader.Remaining() > 0) {
        const std::size_t chunkStart = reader.Offset();
        const std::string tag = reader.Tag("a chunk tag");
        const std::uint32_t size = reader.U32("a chunk size");
        if (tag == "fmt ") {
            format = ReadFormat(reader, size);
        } else if (tag == "data") {
            if (!format) reader.FailAt(chunkStart, "expected the \"fmt \" chunk before the \"data\" chunk");
            // Never zero, since ReadFormat has required at least one channel and 8 bits, so the
            // remainder below is well defined.
            const std::size_t block = static_cast<std::size_t>(format->channels * format->bits / 8);
            // Whole blocks are also whole samples, which keeps ToSample from reading past the end
            // on the last step. A size of 0 passes and gives a clip without samples.
            if (size % block != 0)
                reader.FailAt(chunkStart + 4,
                              fmt::format("expected a \"data\" size that is a whole number of "
                                          "{}-byte blocks, got {}",
                                          block, size));
            const auto data = reader.Take(size, "the samples the \"data\" chunk announces");
            DecodedWav decoded{format->sampleRate, format->channels, {}};
            const std::size_t width = static_cast<std::size_t>(format->bits / 8);
            decoded.samples.reserve(data.size() / width);
            for (std::size_t at = 0; at < data.size(); at += width)
                decoded.samples.push_back(ToSample(*format, &data[at]));
            // Decoding ends at the first "data" chunk; whatever follows it is not looked at.
            return decoded;
        } else {
            reader.Take(size, fmt::format("the \"{}\" chunk", tag));
        }
        // Chunks start on even offsets, so one of 5 bytes occupies 6. A missing pad byte at the
        // very end of the file is accepted.
        if (size % 2 == 1 && reader.Remaining() > 0) reader.Take(1, "a chunk's pad byte");
    }
    reader.Fail("expected a \"data\" chunk, found none");
}

}  // namespace engine
