#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "metagen/msgpack/TypePrefixes.h"
#include "support/io/Stream.h"

namespace metagen::MsgPack {

// Encodes single MessagePack values onto a byte stream, each in the shortest form known for the
// argument's type: unsigned calls use only the unsigned forms (fixnum, UInt8/16/32), signed calls
// only the signed ones (fixnums, Int8/16/32), so that 200 written signed is D1 00 C8 and written
// unsigned is CC C8.
//
// Hazard: bytes reach the stream in batches of up to BATCH_SIZE, because a stream call per value
// costs more than encoding it. Call Flush before the stream is used or the writer is dropped;
// MsgPackDataWriter does so itself at the end of every document and on every error. Texts longer
// than a batch go to the stream directly. The stream is not owned and must outlive the writer; its
// errors pass through unchanged.
class MsgPackWriter {
public:
    explicit MsgPackWriter(support::Stream& stream) : _stream(&stream) {}

    void Write(std::uint8_t value) { WriteUnsigned(value); }
    void Write(std::uint16_t value) { WriteUnsigned(value); }
    void Write(std::uint32_t value) { WriteUnsigned(value); }
    void Write(std::int8_t value) { WriteSigned(value); }
    void Write(std::int16_t value) { WriteSigned(value); }
    void Write(std::int32_t value) { WriteSigned(value); }
    // C2 or C3.
    void Write(bool value) { *Reserve(1) = Prefix(value ? TypePrefixes::True : TypePrefixes::False); }
    // CA and the IEEE 754 single, big-endian.
    void Write(float value) { PutPrefixed<4>(TypePrefixes::Float, std::bit_cast<std::uint32_t>(value)); }
    // A raw header with the UTF-8 byte count, then the bytes. Ill-formed UTF-8 is written with each
    // bad sequence replaced by U+FFFD, and the header counts the bytes actually written.
    void Write(std::string_view value);
    // A character pointer would otherwise silently pick the bool overload.
    void Write(const char* value) = delete;

    // The header of an array of `count` items (FixArray, Array16 or Array32); the items follow.
    void WriteArrayHeader(std::uint32_t count) {
        PutLengthHeader(TypePrefixes::FixArray, 16, TypePrefixes::Array16, TypePrefixes::Array32, count);
    }
    // The header of a raw of `count` bytes (FixRaw, Raw16 or Raw32); the bytes follow.
    void WriteRawHeader(std::uint32_t count) {
        PutLengthHeader(TypePrefixes::FixRaw, 32, TypePrefixes::Raw16, TypePrefixes::Raw32, count);
    }

    // Writes the batched bytes to the stream.
    void Flush();

    static constexpr std::size_t BATCH_SIZE = 4096;

private:
    // Every value of a fixed size is encoded inline, straight into the batch: writing a document
    // is mostly these calls, and a call per value costs about as much as the encoding.
    static constexpr std::uint8_t Prefix(TypePrefixes type) { return static_cast<std::uint8_t>(type); }

    void WriteUnsigned(std::uint32_t value) {
        if (value <= 0x7F) {
            *Reserve(1) = static_cast<std::uint8_t>(value);
        } else if (value <= 0xFF) {
            PutPrefixed<1>(TypePrefixes::UInt8, value);
        } else if (value <= 0xFFFF) {
            PutPrefixed<2>(TypePrefixes::UInt16, value);
        } else {
            PutPrefixed<4>(TypePrefixes::UInt32, value);
        }
    }
    void WriteSigned(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Both fixnum forms: the byte is the value's low eight bits (E0..FF for -32..-1).
        if (value >= -32 && value <= 127) {
            *Reserve(1) = static_cast<std::uint8_t>(bits);
        } else if (value >= -128 && value <= -33) {
            PutPrefixed<1>(TypePrefixes::Int8, bits);
        } else if (value >= -32768 && value <= 32767) {
            PutPrefixed<2>(TypePrefixes::Int16, bits);
        } else {
            PutPrefixed<4>(TypePrefixes::Int32, bits);
        }
    }
    // The header of a container or raw of `count`: fix form below `fixLimit`.
    void PutLengthHeader(TypePrefixes fixBase, std::uint32_t fixLimit, TypePrefixes prefix16,
                         TypePrefixes prefix32, std::uint32_t count) {
        if (count < fixLimit) {
            *Reserve(1) = static_cast<std::uint8_t>(Prefix(fixBase) | count);
        } else if (count <= 0xFFFF) {
            PutPrefixed<2>(prefix16, count);
        } else {
            PutPrefixed<4>(prefix32, count);
        }
    }
    // `prefix`, then the low SIZE bytes of value, most significant first.
    template <std::size_t SIZE>
    void PutPrefixed(TypePrefixes prefix, std::uint32_t value) {
        std::uint8_t* out = Reserve(1 + SIZE);
        out[0] = Prefix(prefix);
        for (std::size_t i = 0; i < SIZE; ++i)
            out[1 + i] = static_cast<std::uint8_t>(value >> (8 * (SIZE - 1 - i)));
    }
    // Room for `size` more bytes in the batch, flushing it first when they do not fit.
    std::uint8_t* Reserve(std::size_t size) {
        if (_used + size > BATCH_SIZE) Flush();
        std::uint8_t* at = &_batch[_used];
        _used += size;
        return at;
    }
    void WriteUtf8(std::string_view utf8);

    support::Stream* _stream;
    std::array<std::uint8_t, BATCH_SIZE> _batch{};
    std::size_t _used = 0;
};

}  // namespace metagen::MsgPack
