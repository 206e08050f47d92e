#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
    void Write(bool value);
    // CA and the IEEE 754 single, big-endian.
    void Write(float value);
    // A raw header with the UTF-8 byte count, then the bytes. Ill-formed UTF-8 is written with each
    // bad sequence replaced by U+FFFD, and the header counts the bytes actually written.
    void Write(std::string_view value);
    // A character pointer would otherwise silently pick the bool overload.
    void Write(const char* value) = delete;

    // The header of an array of `count` items (FixArray, Array16 or Array32); the items follow.
    void WriteArrayHeader(std::uint32_t count);
    // The header of a raw of `count` bytes (FixRaw, Raw16 or Raw32); the bytes follow.
    void WriteRawHeader(std::uint32_t count);

    // Writes the batched bytes to the stream.
    void Flush();

    static constexpr std::size_t BATCH_SIZE = 4096;

private:
    void WriteUnsigned(std::uint32_t value) {
        if (value <= 0x7F) {
            *Reserve(1) = static_cast<std::uint8_t>(value);
        } else {
            WriteWideUnsigned(value);
        }
    }
    void WriteSigned(std::int32_t value) {
        // Both fixnum forms: the byte is the value's low eight bits (E0..FF for -32..-1).
        if (value >= -32 && value <= 127) {
            *Reserve(1) = static_cast<std::uint8_t>(value);
        } else {
            WriteWideSigned(value);
        }
    }
    void WriteWideUnsigned(std::uint32_t value);
    void WriteWideSigned(std::int32_t value);
    // Room for `size` more bytes in the batch, flushing it first when they do not fit.
    std::uint8_t* Reserve(std::size_t size) {
        if (_used + size > BATCH_SIZE) Flush();
        std::uint8_t* at = &_batch[_used];
        _used += size;
        return at;
    }
    // The header of a container or raw of `count`: fix form below `fixLimit`.
    void PutLengthHeader(std::uint8_t fixBase, std::uint32_t fixLimit, std::uint8_t prefix16,
                         std::uint8_t prefix32, std::uint32_t count);
    void WriteUtf8(std::string_view utf8);

    support::Stream* _stream;
    std::array<std::uint8_t, BATCH_SIZE> _batch{};
    std::size_t _used = 0;
};

}  // namespace metagen::MsgPack
