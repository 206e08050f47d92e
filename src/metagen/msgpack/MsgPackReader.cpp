#include "metagen/msgpack/MsgPackReader.h"

#include <algorithm>
#include <cstdint>

#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/Utf8.h"
#include "support/compat/BitCast.h"

namespace metagen::MsgPack {

namespace {

// Payloads longer than this are read in pieces of this size, so that the memory held never runs
// far ahead of the bytes that actually arrived.
constexpr std::size_t PAYLOAD_CHUNK = 64 * 1024;

// How many bytes follow the first byte of a header, or -1 for an undefined format byte.
constexpr std::array<std::int8_t, 32> LONG_FURTHER_BYTES = [] {
    std::array<std::int8_t, 32> further{};
    for (auto& count : further) count = -1;
    const auto set = [&](TypePrefixes type, std::int8_t count) {
        further[static_cast<std::uint8_t>(type) - 0xC0] = count;
    };
    for (const TypePrefixes type : {TypePrefixes::Nil, TypePrefixes::False, TypePrefixes::True}) set(type, 0);
    for (const TypePrefixes type : {TypePrefixes::UInt8, TypePrefixes::Int8}) set(type, 1);
    for (const TypePrefixes type : {TypePrefixes::UInt16, TypePrefixes::Int16, TypePrefixes::Raw16,
                                    TypePrefixes::Array16, TypePrefixes::Map16})
        set(type, 2);
    for (const TypePrefixes type : {TypePrefixes::Float, TypePrefixes::UInt32, TypePrefixes::Int32,
                                    TypePrefixes::Raw32, TypePrefixes::Array32, TypePrefixes::Map32})
        set(type, 4);
    for (const TypePrefixes type : {TypePrefixes::Double, TypePrefixes::UInt64, TypePrefixes::Int64})
        set(type, 8);
    return further;
}();

int FurtherBytes(std::uint8_t first) {
    // These bytes carry their value or length in themselves. Returning here also keeps the table
    // index within 0 to 31.
    if (first <= 0xBF || first >= 0xE0) return 0;
    return LONG_FURTHER_BYTES[first - 0xC0u];
}

template <class N, std::size_t SIZE = sizeof(N)>
N BigEndian(const std::uint8_t* bytes) {
    // The bytes 01 02 give 1 * 256 + 2 = 258 whatever the host's byte order. For a signed N the
    // cast keeps the bits, so the single byte FF becomes -1 as an int8.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < SIZE; ++i) value = (value << 8) | bytes[i];
    return static_cast<N>(value);
}

}  // namespace

// The stream is not owned and must outlive the reader. The cast gives null for any other kind of
// stream, and that null is what selects the general path in the methods below.
MsgPackReader::MsgPackReader(support::Stream& stream)
    : _stream(&stream), _memory(dynamic_cast<support::MemoryStream*>(&stream)) {}

// Returns less than `count` only when the stream has ended. A general stream may deliver a request
// in several parts, so the loop goes on until a read gives nothing.
std::size_t MsgPackReader::Fetch(std::uint8_t* out, std::size_t count) {
    if (_memory) {
        const auto bytes = _memory->Data();
        const auto position = static_cast<std::size_t>(_memory->Position());
        if (position >= bytes.size()) return 0;
        const std::size_t got = std::min(count, bytes.size() - position);
        std::copy_n(bytes.data() + position, got, out);
        _memory->SetPosition(static_cast<std::int64_t>(position + got));
        return got;
    }
    std::size_t done = 0;
    while (done < count) {
        const std::size_t got = _stream->Read({out + done, count - done});
        if (got == 0) break;
        done += got;
    }
    return done;
}

// Expects a `position` inside `bytes` that holds a byte from 0xC0 to 0xDF; anything else would
// index outside the table.
void MsgPackReader::ReadLongInPlace(std::span<const std::uint8_t> bytes, std::size_t position) {
    const std::uint8_t first = bytes[position];
    const int further = LONG_FURTHER_BYTES[first - 0xC0u];
    _type = static_cast<TypePrefixes>(first);
    if (further < 0) [[unlikely]] {
        _headerSize = 1;
        _memory->SetPosition(static_cast<std::int64_t>(position + 1));
        ThrowUndefined();
    }
    // With 4 further bytes due at position 10 of 13 bytes, present is min(4, 2) = 2. The header
    // size becomes 3 and the position 13, so the error reports offset 13 - 3 = 10.
    const std::size_t present =
        std::min<std::size_t>(static_cast<std::size_t>(further), bytes.size() - position - 1);
    _headerSize = 1 + present;
    _memory->SetPosition(static_cast<std::int64_t>(position + 1 + present));
    if (present < static_cast<std::size_t>(further)) [[unlikely]]
        ThrowTruncatedHeader(present, further);
    DecodeLong(first, bytes.data() + position + 1);
}

// Answers false only when the stream ends before a first byte, which is a normal end between
// values. An end later in the header raises instead.
bool MsgPackReader::ReadFromStream() {
    std::uint8_t first = 0;
    if (Fetch(&first, 1) == 0) return false;
    _headerSize = 1;
    _type = static_cast<TypePrefixes>(first);
    const int further = FurtherBytes(first);
    if (further < 0) ThrowUndefined();
    const std::size_t present = Fetch(_number.data(), static_cast<std::size_t>(further));
    _headerSize = 1 + present;
    if (present < static_cast<std::size_t>(further)) ThrowTruncatedHeader(present, further);
    Decode(first, _number.data());
    return true;
}

void MsgPackReader::ThrowUndefined() const {
    throw FormatError("undefined format byte " + TypePrefixName(_type), ValueOffset());
}

void MsgPackReader::ThrowTruncatedHeader(std::size_t present, int further) const {
    throw FormatError("stream ended inside the header of " + TypePrefixName(_type) + ": " +
                          std::to_string(present) + " of " + std::to_string(further) +
                          " further bytes present",
                      ValueOffset());
}

// The order of the tests matters: the third is reached only by 0x80 to 0xBF, which leaves 0xC0 to
// 0xDF for DecodeLong.
void MsgPackReader::Decode(std::uint8_t first, const std::uint8_t* further) {
    if (first <= 0x7F) {
        _type = TypePrefixes::PositiveFixNum;
        // Stored both ways, so a small non-negative number can be taken as signed or unsigned.
        _valueSigned = first;
        _valueUnsigned = first;
    } else if (first >= 0xE0) {
        _type = TypePrefixes::NegativeFixNum;
        // The byte is its own two's complement value: 0xFF gives -1 and 0xE0 gives -32.
        _valueSigned = static_cast<std::int8_t>(first);
    } else if (first <= 0xBF) {
        DecodeFixContainer(first);
    } else {
        DecodeLong(first, further);
    }
}

void MsgPackReader::DecodeLong(std::uint8_t first, const std::uint8_t* further) {
    _type = static_cast<TypePrefixes>(first);
    switch (_type) {
        case TypePrefixes::False:
            _valueBoolean = false;
            break;
        case TypePrefixes::True:
            _valueBoolean = true;
            break;
        case TypePrefixes::Float:
            _valueFloat = support::BitCast<float>(BigEndian<std::uint32_t>(further));
            break;
        case TypePrefixes::Double:
            _valueDouble = support::BitCast<double>(BigEndian<std::uint64_t>(further));
            break;
        case TypePrefixes::UInt8:
            _valueUnsigned = BigEndian<std::uint8_t>(further);
            break;
        case TypePrefixes::UInt16:
            _valueUnsigned = BigEndian<std::uint16_t>(further);
            break;
        case TypePrefixes::UInt32:
            _valueUnsigned = BigEndian<std::uint32_t>(further);
            break;
        case TypePrefixes::UInt64:
            _valueUnsigned64 = BigEndian<std::uint64_t>(further);
            break;
        case TypePrefixes::Int8:
            _valueSigned = BigEndian<std::int8_t>(further);
            break;
        case TypePrefixes::Int16:
            _valueSigned = BigEndian<std::int16_t>(further);
            break;
        case TypePrefixes::Int32:
            _valueSigned = BigEndian<std::int32_t>(further);
            break;
        case TypePrefixes::Int64:
            _valueSigned64 = BigEndian<std::int64_t>(further);
            break;
        case TypePrefixes::Raw16:
        case TypePrefixes::Array16:
        case TypePrefixes::Map16:
            _length = BigEndian<std::uint16_t>(further);
            break;
        case TypePrefixes::Raw32:
        case TypePrefixes::Array32:
        case TypePrefixes::Map32:
            _length = BigEndian<std::uint32_t>(further);
            break;
        default:
            break;  // Nil carries nothing
    }
}

// Makes a single read, so the result can be less than the buffer's size. The length from the
// header is neither checked nor reduced here.
std::size_t MsgPackReader::ReadValueRaw(std::span<std::uint8_t> buffer) {
    return _stream->Read(buffer);
}

std::string MsgPackReader::ReadRawString() {
    std::string text;
    ReadRawString(text);
    return text;
}

// Replaces the content of `out`. If the payload is cut short, `out` holds the bytes that did
// arrive when the error is raised.
void MsgPackReader::ReadRawString(std::string& out) {
    const std::size_t length = _length;
    if (_memory) {
        const auto bytes = _memory->Data();
        const auto position = static_cast<std::size_t>(_memory->Position());
        // Limited to the bytes at hand before anything is copied, so a huge declared length cannot
        // cause a huge allocation.
        const std::size_t present = position >= bytes.size() ? 0 : std::min(length, bytes.size() - position);
        out.clear();
        if (present > 0) out.assign(reinterpret_cast<const char*>(bytes.data() + position), present);
        _memory->SetPosition(static_cast<std::int64_t>(position + present));
        if (present < length) ThrowTruncatedPayload(present);
    } else {
        out.clear();
        std::size_t done = 0;
        while (done < length) {
            // A length of 150000 is read as 65536, 65536 and 18928 bytes, and the string grows
            // only after the piece before it has arrived in full.
            const std::size_t piece = std::min(length - done, PAYLOAD_CHUNK);
            out.resize(done + piece);
            const std::size_t got = Fetch(reinterpret_cast<std::uint8_t*>(out.data()) + done, piece);
            done += got;
            if (got < piece) {
                out.resize(done);
                ThrowTruncatedPayload(done);
            }
        }
    }
    // The repair works on the finished text, so the text's size may differ from the declared
    // length while the stream still stands right after the payload.
    if (!IsValidUtf8(out)) out = SanitizeUtf8(out);
}

void MsgPackReader::SkipRaw() {
    const std::uint64_t length = _length;
    // Generic so that a MemoryStream's calls bind statically.
    const auto skipSeekable = [&](auto& stream) {
        const std::int64_t position = stream.Position();
        // A position beyond the end counts as 0 bytes present instead of wrapping round to a huge
        // unsigned number.
        const std::uint64_t present =
            static_cast<std::uint64_t>(std::max<std::int64_t>(stream.Length() - position, 0));
        if (present < length) {
            // Moves past the bytes that are present first, because the error's offset is counted
            // back from there.
            stream.SetPosition(position + static_cast<std::int64_t>(present));
            ThrowTruncatedPayload(present);
        }
        stream.SetPosition(position + static_cast<std::int64_t>(length));
    };
    if (_memory) {
        skipSeekable(*_memory);
        return;
    }
    if (_stream->CanSeek()) {
        skipSeekable(*_stream);
        return;
    }
    // Without seeking, the payload is read and dropped: 600 bytes go as 256, 256 and 88.
    std::array<std::uint8_t, 256> sink{};
    std::uint64_t done = 0;
    while (done < length) {
        const std::size_t piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(length - done, sink.size()));
        const std::size_t got = Fetch(sink.data(), piece);
        done += got;
        if (got < piece) ThrowTruncatedPayload(done);
    }
}

// Expects the stream to stand just after the `present` bytes. With a 3-byte header at offset 10
// and 5 payload bytes read, the position is 18 and the offset 18 - (5 + 3) = 10.
void MsgPackReader::ThrowTruncatedPayload(std::uint64_t present) const {
    const std::int64_t offset =
        _stream->CanSeek() ? _stream->Position() - static_cast<std::int64_t>(present + _headerSize) : -1;
    throw FormatError("stream ended inside the payload of " + TypePrefixName(_type) + ": " +
                          std::to_string(present) + " of " + std::to_string(_length) + " bytes present",
                      offset);
}

// Each value takes at least one byte, so the bytes left bound how many values can still follow.
// SIZE_MAX means that no bound is known.
std::size_t MsgPackReader::MostValuesLeft() const {
    if (!_memory) return SIZE_MAX;
    const auto position = static_cast<std::size_t>(_memory->Position());
    const std::size_t length = _memory->Data().size();
    return position >= length ? 0 : length - position;
}

// Correct only while the stream stands right after the header; once payload bytes are consumed,
// the result would be too large by their number.
std::int64_t MsgPackReader::ValueOffset() const {
    if (!_stream->CanSeek()) return -1;
    return _stream->Position() - static_cast<std::int64_t>(_headerSize);
}

}  // namespace metagen::MsgPack
