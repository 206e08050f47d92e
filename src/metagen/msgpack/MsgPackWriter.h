#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "metagen/msgpack/TypePrefixes.h"
#include "support/compat/BitCast.h"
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

    void Write(std::uint8_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint16_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) {
        WriteBounded(MAX_NUMBER_BYTES, [value](std::uint8_t*& at) { Encode(at, value); });
    }
    void Write(std::int8_t value) { Write(static_cast<std::int32_t>(value)); }
    void Write(std::int16_t value) { Write(static_cast<std::int32_t>(value)); }
    void Write(std::int32_t value) {
        WriteBounded(MAX_NUMBER_BYTES, [value](std::uint8_t*& at) { Encode(at, value); });
    }
    // C2 or C3.
    void Write(bool value) {
        WriteBounded(1, [value](std::uint8_t*& at) { Encode(at, value); });
    }
    // CA and the IEEE 754 single, big-endian.
    void Write(float value) {
        WriteBounded(MAX_NUMBER_BYTES, [value](std::uint8_t*& at) { Encode(at, value); });
    }
    // A raw header with the UTF-8 byte count, then the bytes. Ill-formed UTF-8 is written with each
    // bad sequence replaced by U+FFFD, and the header counts the bytes actually written.
    void Write(std::string_view value);
    // The same bytes as Write(value). With highProbAscii, a text that fits the buffer (the writer's
    // own TEXT_BUFFER_SIZE bytes, or the caller's) is first copied into it byte by byte and, when
    // it is all ASCII, written from there without the UTF-8 check; any other text goes the
    // general way.
    void Write(std::string_view value, bool highProbAscii) { Write(value, highProbAscii, _text); }
    void Write(std::string_view value, bool highProbAscii, std::span<std::uint8_t> buffer);
    // A character pointer would otherwise silently pick the bool overload.
    void Write(const char* value) = delete;
    void Write(const char* value, bool highProbAscii) = delete;

    // The header of an array of `count` items (FixArray, Array16 or Array32); the items follow.
    void WriteArrayHeader(std::uint32_t count) {
        WriteBounded(MAX_NUMBER_BYTES, [count](std::uint8_t*& at) { EncodeArrayHeader(at, count); });
    }
    // The header of a raw of `count` bytes (FixRaw, Raw16 or Raw32); the bytes follow.
    void WriteRawHeader(std::uint32_t count) {
        WriteBounded(MAX_NUMBER_BYTES, [count](std::uint8_t*& at) {
            EncodeLengthHeader(at, TypePrefixes::FixRaw, 32, TypePrefixes::Raw16, TypePrefixes::Raw32, count);
        });
    }

    // Runs `encode` (cursor) with room for `maxBytes` (at most MAX_BOUNDED_BYTES) at the cursor; it
    // encodes with the Encode functions below and leaves the cursor after its last byte. A run of
    // values encoded this way keeps its cursor in a register instead of going through the batch's
    // count once per value. The batches reach the stream as if the bytes had been written one
    // value at a time, the run taken as one value.
    template <class EncodeBytes>
    void WriteBounded(std::size_t maxBytes, EncodeBytes encode) {
        if (_used + maxBytes > _batch.size()) Flush();
        const std::size_t before = _used;
        std::uint8_t* at = _batch.data() + before;
        encode(at);
        const auto used = static_cast<std::size_t>(at - _batch.data());
        if (used > BATCH_SIZE) [[unlikely]] {
            CarryOver(before, used);
        } else {
            _used = used;
        }
    }

    // WriteBounded for `count` runs in a row, `encode` (index, cursor) each at most
    // MAX_BOUNDED_BYTES: the same bytes and batches, with the cursor kept local across the
    // runs (a cursor written back to the writer after every run would be reloaded behind the
    // byte stores, which may alias it, once per run).
    template <class EncodeItem>
    void WriteBoundedEach(std::size_t count, EncodeItem encode) {
        std::uint8_t* const batch = _batch.data();
        std::uint8_t* at = batch + _used;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t* const before = at;
            encode(i, at);
            if (at > batch + BATCH_SIZE) [[unlikely]] {
                CarryOver(static_cast<std::size_t>(before - batch), static_cast<std::size_t>(at - batch));
                at = batch + _used;
            }
        }
        _used = static_cast<std::size_t>(at - batch);
    }

    // The encodings of Write, onto a cursor with room enough (MAX_NUMBER_BYTES for a number or a
    // header), which they advance.
    // The forms are picked by halving the range (two tests for each form) rather than trying the
    // short forms first, which costs three tests for every large number.
    static void Encode(std::uint8_t*& at, std::uint32_t value) {
        if (value <= 0xFF) {
            if (value <= 0x7F) {
                *at++ = static_cast<std::uint8_t>(value);
            } else {
                EncodePrefixed<1>(at, TypePrefixes::UInt8, value);
            }
        } else if (value <= 0xFFFF) {
            EncodePrefixed<2>(at, TypePrefixes::UInt16, value);
        } else {
            EncodePrefixed<4>(at, TypePrefixes::UInt32, value);
        }
    }
    static void Encode(std::uint8_t*& at, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        if (value >= -128 && value <= 127) {
            // Both fixnum forms: the byte is the value's low eight bits (E0..FF for -32..-1).
            if (value >= -32) {
                *at++ = static_cast<std::uint8_t>(bits);
            } else {
                EncodePrefixed<1>(at, TypePrefixes::Int8, bits);
            }
        } else if (value >= -32768 && value <= 32767) {
            EncodePrefixed<2>(at, TypePrefixes::Int16, bits);
        } else {
            EncodePrefixed<4>(at, TypePrefixes::Int32, bits);
        }
    }
    static void Encode(std::uint8_t*& at, bool value) {
        *at++ = Prefix(value ? TypePrefixes::True : TypePrefixes::False);
    }
    static void Encode(std::uint8_t*& at, float value) {
        EncodePrefixed<4>(at, TypePrefixes::Float, support::BitCast<std::uint32_t>(value));
    }
    static void EncodeArrayHeader(std::uint8_t*& at, std::uint32_t count) {
        EncodeLengthHeader(at, TypePrefixes::FixArray, 16, TypePrefixes::Array16, TypePrefixes::Array32,
                           count);
    }

    // The most bytes a number or a header takes, and a bounded run may take.
    static constexpr std::size_t MAX_NUMBER_BYTES = 5;
    static constexpr std::size_t MAX_BOUNDED_BYTES = 64;

    // Writes the batched bytes to the stream.
    void Flush();

    static constexpr std::size_t BATCH_SIZE = 4096;
    static constexpr std::size_t TEXT_BUFFER_SIZE = 64;

private:
    static constexpr std::uint8_t Prefix(TypePrefixes type) { return static_cast<std::uint8_t>(type); }

    // The header of a container or raw of `count`: fix form below `fixLimit`.
    static void EncodeLengthHeader(std::uint8_t*& at, TypePrefixes fixBase, std::uint32_t fixLimit,
                                   TypePrefixes prefix16, TypePrefixes prefix32, std::uint32_t count) {
        if (count < fixLimit) {
            *at++ = static_cast<std::uint8_t>(Prefix(fixBase) | count);
        } else if (count <= 0xFFFF) {
            EncodePrefixed<2>(at, prefix16, count);
        } else {
            EncodePrefixed<4>(at, prefix32, count);
        }
    }
    // `prefix`, then the low SIZE bytes of value, most significant first.
    template <std::size_t SIZE>
    static void EncodePrefixed(std::uint8_t*& at, TypePrefixes prefix, std::uint32_t value) {
        at[0] = Prefix(prefix);
        for (std::size_t i = 0; i < SIZE; ++i)
            at[1 + i] = static_cast<std::uint8_t>(value >> (8 * (SIZE - 1 - i)));
        at += 1 + SIZE;
    }
    // Room for `size` more bytes in the batch, flushing it first when they do not fit.
    std::uint8_t* Reserve(std::size_t size) {
        if (_used + size > BATCH_SIZE) Flush();
        std::uint8_t* at = &_batch[_used];
        _used += size;
        return at;
    }
    void WriteUtf8(std::string_view utf8);
    // A run that went past BATCH_SIZE: the batch before it goes to the stream, the run to the
    // front of the next batch. Cold, so out of line.
    void CarryOver(std::size_t before, std::size_t used);

    support::Stream* _stream;
    // BATCH_SIZE bytes and room for a bounded run past them, which CarryOver then moves.
    std::array<std::uint8_t, BATCH_SIZE + MAX_BOUNDED_BYTES> _batch{};
    std::size_t _used = 0;
    std::array<std::uint8_t, TEXT_BUFFER_SIZE> _text{};
};

}  // namespace metagen::MsgPack
