#include "metagen/msgpack/MsgPackWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "metagen/msgpack/TypePrefixes.h"
#include "metagen/msgpack/Utf8.h"

namespace metagen::MsgPack {

namespace {

constexpr std::uint8_t Prefix(TypePrefixes type) {
    return static_cast<std::uint8_t>(type);
}

// Writes the low `size` bytes of value at out, most significant first.
void PutBigEndian(std::uint8_t* out, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

}  // namespace

void MsgPackWriter::Flush() {
    if (_used == 0) return;
    // Emptied first: should the stream throw, the batch is not written twice by a later Flush.
    const std::size_t used = _used;
    _used = 0;
    _stream->Write({_batch.data(), used});
}

void MsgPackWriter::Write(bool value) {
    *Reserve(1) = Prefix(value ? TypePrefixes::True : TypePrefixes::False);
}

void MsgPackWriter::Write(float value) {
    std::uint8_t* out = Reserve(5);
    out[0] = Prefix(TypePrefixes::Float);
    PutBigEndian(out + 1, std::bit_cast<std::uint32_t>(value), 4);
}

void MsgPackWriter::WriteWideUnsigned(std::uint32_t value) {
    if (value <= 0xFF) {
        std::uint8_t* out = Reserve(2);
        out[0] = Prefix(TypePrefixes::UInt8);
        PutBigEndian(out + 1, value, 1);
    } else if (value <= 0xFFFF) {
        std::uint8_t* out = Reserve(3);
        out[0] = Prefix(TypePrefixes::UInt16);
        PutBigEndian(out + 1, value, 2);
    } else {
        std::uint8_t* out = Reserve(5);
        out[0] = Prefix(TypePrefixes::UInt32);
        PutBigEndian(out + 1, value, 4);
    }
}

void MsgPackWriter::WriteWideSigned(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (value >= -128 && value <= -33) {
        std::uint8_t* out = Reserve(2);
        out[0] = Prefix(TypePrefixes::Int8);
        PutBigEndian(out + 1, bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        std::uint8_t* out = Reserve(3);
        out[0] = Prefix(TypePrefixes::Int16);
        PutBigEndian(out + 1, bits, 2);
    } else {
        std::uint8_t* out = Reserve(5);
        out[0] = Prefix(TypePrefixes::Int32);
        PutBigEndian(out + 1, bits, 4);
    }
}

void MsgPackWriter::PutLengthHeader(std::uint8_t fixBase, std::uint32_t fixLimit, std::uint8_t prefix16,
                                    std::uint8_t prefix32, std::uint32_t count) {
    if (count < fixLimit) {
        *Reserve(1) = static_cast<std::uint8_t>(fixBase | count);
    } else if (count <= 0xFFFF) {
        std::uint8_t* out = Reserve(3);
        out[0] = prefix16;
        PutBigEndian(out + 1, count, 2);
    } else {
        std::uint8_t* out = Reserve(5);
        out[0] = prefix32;
        PutBigEndian(out + 1, count, 4);
    }
}

void MsgPackWriter::WriteArrayHeader(std::uint32_t count) {
    PutLengthHeader(Prefix(TypePrefixes::FixArray), 16, Prefix(TypePrefixes::Array16),
                    Prefix(TypePrefixes::Array32), count);
}

void MsgPackWriter::WriteRawHeader(std::uint32_t count) {
    PutLengthHeader(Prefix(TypePrefixes::FixRaw), 32, Prefix(TypePrefixes::Raw16),
                    Prefix(TypePrefixes::Raw32), count);
}

void MsgPackWriter::Write(std::string_view value) {
    if (IsValidUtf8(value)) {
        WriteUtf8(value);
    } else {
        WriteUtf8(SanitizeUtf8(value));
    }
}

void MsgPackWriter::WriteUtf8(std::string_view utf8) {
    // Raw32 carries at most 2^32-1 bytes; a longer text cannot be represented at all.
    if (utf8.size() > 0xFFFFFFFFu) throw std::length_error("MsgPackWriter: string longer than 4 GiB");
    WriteRawHeader(static_cast<std::uint32_t>(utf8.size()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    if (utf8.size() <= BATCH_SIZE / 4) {
        if (!utf8.empty()) std::memcpy(Reserve(utf8.size()), bytes, utf8.size());
        return;
    }
    Flush();
    _stream->Write({bytes, utf8.size()});
}

}  // namespace metagen::MsgPack
