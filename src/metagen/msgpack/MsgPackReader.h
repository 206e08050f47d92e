#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "metagen/msgpack/TypePrefixes.h"
#include "support/io/MemoryStream.h"
#include "support/io/Stream.h"

namespace metagen::MsgPack {

// Decodes one MessagePack value header at a time from a byte stream and keeps the decoded state of
// the last one. A read sets only the properties its kind uses; the others keep what an earlier read
// left. The payload of a raw is left on the stream for ReadRawString, ReadValueRaw or SkipRaw.
//
// Malformed input (an undefined format byte, a stream that ends inside a header's further bytes or
// inside a payload) throws FormatError with the value's byte offset; nothing is read past the
// declared sizes and no memory is set aside for a declared length before its bytes have arrived.
// The stream is not owned and must outlive the reader; its own errors pass through unchanged.
class MsgPackReader {
public:
    explicit MsgPackReader(support::Stream& stream);

    // Decodes the next header and any fixed-size payload. False, with no state changed, when the
    // stream is at its end before the first byte.
    //
    // Over a MemoryStream the bytes are decoded in place, with one bounds check per value and the
    // common one-byte forms inline; any other stream goes through its Read. Both paths give the
    // same state, the same errors at the same offsets and leave the stream at the same position.
    bool Read() {
        if (_memory) [[likely]]
            return ReadInPlace();
        return ReadFromStream();
    }

    TypePrefixes Type() const { return _type; }
    bool ValueBoolean() const { return _valueBoolean; }
    // Byte count of a raw, item count of an array, pair count of a map.
    std::uint32_t Length() const { return _length; }
    std::uint32_t ValueUnsigned() const { return _valueUnsigned; }
    std::uint64_t ValueUnsigned64() const { return _valueUnsigned64; }
    std::int32_t ValueSigned() const { return _valueSigned; }
    std::int64_t ValueSigned64() const { return _valueSigned64; }
    float ValueFloat() const { return _valueFloat; }
    double ValueDouble() const { return _valueDouble; }

    // Fixnums, Int8, Int16, Int32 (not Int64).
    bool IsSigned() const {
        return _type == TypePrefixes::PositiveFixNum || _type == TypePrefixes::NegativeFixNum ||
               (_type >= TypePrefixes::Int8 && _type <= TypePrefixes::Int32);
    }
    // PositiveFixNum, UInt8, UInt16, UInt32 (not UInt64).
    bool IsUnsigned() const {
        return _type == TypePrefixes::PositiveFixNum ||
               (_type >= TypePrefixes::UInt8 && _type <= TypePrefixes::UInt32);
    }
    bool IsBoolean() const { return _type == TypePrefixes::False || _type == TypePrefixes::True; }
    bool IsRaw() const {
        return _type == TypePrefixes::FixRaw || _type == TypePrefixes::Raw16 || _type == TypePrefixes::Raw32;
    }
    bool IsArray() const {
        return _type == TypePrefixes::FixArray || _type == TypePrefixes::Array16 ||
               _type == TypePrefixes::Array32;
    }
    bool IsMap() const {
        return _type == TypePrefixes::FixMap || _type == TypePrefixes::Map16 || _type == TypePrefixes::Map32;
    }

    // A plain read of up to buffer.size() payload bytes; answers the count read (0 at the end).
    std::size_t ReadValueRaw(std::span<std::uint8_t> buffer);
    // The Length() payload bytes of the raw just read, decoded as UTF-8 (ill-formed sequences become
    // U+FFFD). The second form reuses the storage of `out`. Fewer bytes than Length() is a FormatError,
    // `out` then holding the bytes that were there.
    std::string ReadRawString();
    void ReadRawString(std::string& out);
    // Moves past the Length() payload bytes of the raw just read; fewer bytes is a FormatError.
    void SkipRaw();

    // Over a MemoryStream: reads the consecutive arrays of exactly N items (N below 16) that are all
    // integers of the forms IsSigned or IsUnsigned accepts, at most `most` of them, and hands each
    // one's items as 32 bits, in order, to `row` (called with a const std::array<std::uint32_t, N>&;
    // it answers false to stop after that array). Stops in front of the first value that is not such
    // an array; answers the count of arrays read. Over any other stream it reads nothing and answers
    // 0. The state of the last value read is not changed.
    template <std::size_t N, class Row>
    std::size_t ReadIntegerArrays(std::size_t most, Row&& row) {
        static_assert(N > 0 && N < 16, "a fixarray header");
        if (!_memory) return 0;
        const std::span<const std::uint8_t> bytes = _memory->Data();
        const auto position = static_cast<std::size_t>(_memory->Position());
        if (position >= bytes.size()) return 0;
        const std::uint8_t* at = bytes.data() + position;
        const std::uint8_t* const end = bytes.data() + bytes.size();
        std::array<std::uint32_t, N> values;
        std::size_t count = 0;
        while (count < most) {
            const std::uint8_t* const next = DecodeIntegerArray<N>(at, end, values);
            if (!next) break;
            at = next;
            ++count;
            if (!row(std::as_const(values))) break;
        }
        _memory->SetPosition(at - bytes.data());
        return count;
    }

    // Byte offset at which the last header read began, or -1 when the stream cannot tell. Meaningful
    // only until a raw's payload is read.
    std::int64_t ValueOffset() const;
    // The most values that can still follow: the bytes left of an in-memory stream (each value takes
    // at least one), or SIZE_MAX for any other stream.
    std::size_t MostValuesLeft() const;

    support::Stream& BaseStream() const { return *_stream; }

private:
    bool ReadInPlace() {
        const std::span<const std::uint8_t> bytes = _memory->Data();
        const auto position = static_cast<std::size_t>(_memory->Position());
        if (position >= bytes.size()) return false;
        const std::uint8_t first = bytes[position];
        if (first <= 0x7F) {
            _type = TypePrefixes::PositiveFixNum;
            _valueSigned = first;
            _valueUnsigned = first;
        } else if (first >= 0xE0) {
            _type = TypePrefixes::NegativeFixNum;
            _valueSigned = static_cast<std::int8_t>(first);
        } else if (first <= 0xBF) {
            DecodeFixContainer(first);
        } else if (const std::size_t count = IntegerBytes(first);
                   count != 0 && bytes.size() - position - 1 >= count) {
            DecodeInteger(first, count, bytes.data() + position + 1);
            _headerSize = 1 + count;
            _memory->SetPosition(static_cast<std::int64_t>(position + 1 + count));
            return true;
        } else {
            ReadLongInPlace(bytes, position);
            return true;
        }
        _headerSize = 1;
        _memory->SetPosition(static_cast<std::int64_t>(position + 1));
        return true;
    }
    // The further bytes of UInt8, UInt16, UInt32, Int8, Int16 and Int32, the integer forms decoded
    // inline; 0 for any other first byte.
    static std::size_t IntegerBytes(std::uint8_t first) {
        if (first >= 0xCC && first <= 0xCE) return std::size_t{1} << (first - 0xCCu);
        if (first >= 0xD0 && first <= 0xD2) return std::size_t{1} << (first - 0xD0u);
        return 0;
    }
    // The 32 bits of an integer of those forms as ReadI32 and ReadU32 deliver it: signed forms
    // sign-extended.
    static std::uint32_t IntegerBits(std::uint8_t first, std::size_t count, const std::uint8_t* further) {
        std::uint32_t bits;
        if (count == 1) {
            bits = further[0];
        } else if (count == 2) {
            bits = static_cast<std::uint32_t>(further[0]) << 8 | further[1];
        } else {
            bits = BigEndian32(further);
        }
        if (first <= 0xCE) return bits;
        const std::int32_t extended = count == 1   ? static_cast<std::int8_t>(bits)
                                      : count == 2 ? static_cast<std::int16_t>(bits)
                                                   : static_cast<std::int32_t>(bits);
        return static_cast<std::uint32_t>(extended);
    }
    static std::uint32_t BigEndian32(const std::uint8_t* bytes) {
        std::uint32_t bits;
        std::memcpy(&bits, bytes, 4);
        if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap32(bits);
        return bits;
    }
    // The array of N integers that begins at `at` (before `end`) into `values`: the end of the
    // array, or null when the bytes there are not such an array.
    template <std::size_t N>
    static const std::uint8_t* DecodeIntegerArray(const std::uint8_t* at, const std::uint8_t* end,
                                                  std::array<std::uint32_t, N>& values) {
        constexpr std::size_t LONGEST = 1 + 5 * N;
        if (static_cast<std::size_t>(end - at) >= LONGEST) return DecodeRoomyIntegerArray(at, values);
        // Near the end, a zero-padded copy serves, and an array that would reach into the padding is
        // not one.
        std::array<std::uint8_t, LONGEST> padded{};
        const auto present = static_cast<std::size_t>(end - at);
        std::memcpy(padded.data(), at, present);
        const std::uint8_t* const decoded = DecodeRoomyIntegerArray(padded.data(), values);
        if (!decoded || static_cast<std::size_t>(decoded - padded.data()) > present) return nullptr;
        return at + (decoded - padded.data());
    }
    // DecodeIntegerArray where at least 1 + 5 N bytes follow `at`: room for N of the longest items,
    // so that no item needs a bounds check of its own and every one is taken as four bytes shifted
    // down to its width, with no branch on the width.
    template <std::size_t N>
    static const std::uint8_t* DecodeRoomyIntegerArray(const std::uint8_t* at,
                                                       std::array<std::uint32_t, N>& values) {
        if (*at != (0x90u | N)) return nullptr;
        ++at;
        for (std::uint32_t& value : values) {
            const std::uint8_t first = *at;
            if (first <= 0x7F || first >= 0xE0) {
                // Both fixnums: the byte as a signed byte.
                value =
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(first)));
                ++at;
                continue;
            }
            const std::size_t count = IntegerBytes(first);
            if (count == 0) return nullptr;
            const std::uint32_t word = BigEndian32(at + 1);
            const auto shift = static_cast<unsigned>(32 - 8 * count);
            value = first <= 0xCE ? word >> shift
                                  : static_cast<std::uint32_t>(static_cast<std::int32_t>(word) >> shift);
            at += 1 + count;
        }
        return at;
    }
    void DecodeInteger(std::uint8_t first, std::size_t count, const std::uint8_t* further) {
        const std::uint32_t bits = IntegerBits(first, count, further);
        _type = static_cast<TypePrefixes>(first);
        if (first <= 0xCE) {
            _valueUnsigned = bits;
        } else {
            _valueSigned = static_cast<std::int32_t>(bits);
        }
    }
    // FixMap, FixArray or FixRaw (first byte 0x80 … 0xBF).
    void DecodeFixContainer(std::uint8_t first) {
        if (first <= 0x8F) {
            _type = TypePrefixes::FixMap;
            _length = first & 0x0Fu;
        } else if (first <= 0x9F) {
            _type = TypePrefixes::FixArray;
            _length = first & 0x0Fu;
        } else {
            _type = TypePrefixes::FixRaw;
            _length = first & 0x1Fu;
        }
    }
    // A header whose first byte (0xC0 … 0xDF) is at `position` of the in-memory bytes.
    void ReadLongInPlace(std::span<const std::uint8_t> bytes, std::size_t position);
    bool ReadFromStream();
    // Reads up to `count` bytes, fewer only at the end of the stream; answers the count read.
    std::size_t Fetch(std::uint8_t* out, std::size_t count);
    // Sets the state of the header whose first byte is given and whose further bytes follow at `further`.
    void Decode(std::uint8_t first, const std::uint8_t* further);
    // Decode for a first byte of 0xC0 … 0xDF that is defined.
    void DecodeLong(std::uint8_t first, const std::uint8_t* further);
    [[noreturn]] void ThrowUndefined() const;
    [[noreturn]] void ThrowTruncatedHeader(std::size_t present, int further) const;
    [[noreturn]] void ThrowTruncatedPayload(std::uint64_t present) const;

    support::Stream* _stream;
    // The same stream when it is in memory: its bytes are then read in place, since a virtual
    // stream call per value costs more than decoding the value.
    support::MemoryStream* _memory;
    std::array<std::uint8_t, 8> _number{};
    // Bytes of the last header read, to find where it began when an error is reported.
    std::size_t _headerSize = 0;

    TypePrefixes _type = TypePrefixes::Nil;
    bool _valueBoolean = false;
    std::uint32_t _length = 0;
    std::uint32_t _valueUnsigned = 0;
    std::uint64_t _valueUnsigned64 = 0;
    std::int32_t _valueSigned = 0;
    std::int64_t _valueSigned64 = 0;
    float _valueFloat = 0;
    double _valueDouble = 0;
};

}  // namespace metagen::MsgPack
