#include "metagen/msgpack/MsgPackReader.h"

#include <algorithm>
#include <bit>

#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/Utf8.h"

namespace metagen::MsgPack {

namespace {

// Payloads longer than this are read in pieces of this size, so that the memory held never runs
// far ahead of the bytes that actually arrived.
constexpr std::size_t PAYLOAD_CHUNK = 64 * 1024;

// How many bytes follow the first byte of a header, or -1 for an undefined format byte.
int FurtherBytes(std::uint8_t first) {
    if (first <= 0xBF || first >= 0xE0) return 0;
    switch (static_cast<TypePrefixes>(first)) {
        case TypePrefixes::Nil:
        case TypePrefixes::False:
        case TypePrefixes::True:
            return 0;
        case TypePrefixes::UInt8:
        case TypePrefixes::Int8:
            return 1;
        case TypePrefixes::UInt16:
        case TypePrefixes::Int16:
        case TypePrefixes::Raw16:
        case TypePrefixes::Array16:
        case TypePrefixes::Map16:
            return 2;
        case TypePrefixes::Float:
        case TypePrefixes::UInt32:
        case TypePrefixes::Int32:
        case TypePrefixes::Raw32:
        case TypePrefixes::Array32:
        case TypePrefixes::Map32:
            return 4;
        case TypePrefixes::Double:
        case TypePrefixes::UInt64:
        case TypePrefixes::Int64:
            return 8;
        default:
            return -1;
    }
}

}  // namespace

MsgPackReader::MsgPackReader(support::Stream& stream)
    : _stream(&stream), _memory(dynamic_cast<support::MemoryStream*>(&stream)) {}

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

bool MsgPackReader::Read() {
    std::uint8_t first = 0;
    int further = 0;
    if (_memory) {
        // In place: one look at the position and one move per header.
        const auto bytes = _memory->Data();
        const auto position = static_cast<std::size_t>(_memory->Position());
        if (position >= bytes.size()) return false;
        first = bytes[position];
        further = FurtherBytes(first);
        const std::size_t present = std::min<std::size_t>(std::max(further, 0), bytes.size() - position - 1);
        std::copy_n(bytes.data() + position + 1, present, _number.data());
        _memory->SetPosition(static_cast<std::int64_t>(position + 1 + present));
        _headerSize = 1 + present;
        _type = static_cast<TypePrefixes>(first);
        if (further < 0) throw FormatError("undefined format byte " + TypePrefixName(_type), ValueOffset());
        if (present < static_cast<std::size_t>(further)) ThrowTruncatedHeader(present, further);
    } else {
        if (Fetch(&first, 1) == 0) return false;
        _headerSize = 1;
        _type = static_cast<TypePrefixes>(first);
        further = FurtherBytes(first);
        if (further < 0) throw FormatError("undefined format byte " + TypePrefixName(_type), ValueOffset());
        const std::size_t present = Fetch(_number.data(), static_cast<std::size_t>(further));
        _headerSize = 1 + present;
        if (present < static_cast<std::size_t>(further)) ThrowTruncatedHeader(present, further);
    }
    Decode(first);
    return true;
}

void MsgPackReader::ThrowTruncatedHeader(std::size_t present, int further) const {
    throw FormatError("stream ended inside the header of " + TypePrefixName(_type) + ": " +
                          std::to_string(present) + " of " + std::to_string(further) +
                          " further bytes present",
                      ValueOffset());
}

void MsgPackReader::Decode(std::uint8_t first) {
    if (first <= 0x7F) {
        _type = TypePrefixes::PositiveFixNum;
        _valueSigned = first;
        _valueUnsigned = first;
        return;
    }
    if (first >= 0xE0) {
        _type = TypePrefixes::NegativeFixNum;
        _valueSigned = static_cast<std::int8_t>(first);
        return;
    }
    if (first <= 0x8F) {
        _type = TypePrefixes::FixMap;
        _length = first & 0x0F;
        return;
    }
    if (first <= 0x9F) {
        _type = TypePrefixes::FixArray;
        _length = first & 0x0F;
        return;
    }
    if (first <= 0xBF) {
        _type = TypePrefixes::FixRaw;
        _length = first & 0x1F;
        return;
    }
    switch (_type) {
        case TypePrefixes::False:
            _valueBoolean = false;
            break;
        case TypePrefixes::True:
            _valueBoolean = true;
            break;
        case TypePrefixes::Float:
            _valueFloat = std::bit_cast<float>(static_cast<std::uint32_t>(BigEndian(4)));
            break;
        case TypePrefixes::Double:
            _valueDouble = std::bit_cast<double>(BigEndian(8));
            break;
        case TypePrefixes::UInt8:
            _valueUnsigned = static_cast<std::uint32_t>(BigEndian(1));
            break;
        case TypePrefixes::UInt16:
            _valueUnsigned = static_cast<std::uint32_t>(BigEndian(2));
            break;
        case TypePrefixes::UInt32:
            _valueUnsigned = static_cast<std::uint32_t>(BigEndian(4));
            break;
        case TypePrefixes::UInt64:
            _valueUnsigned64 = BigEndian(8);
            break;
        case TypePrefixes::Int8:
            _valueSigned = static_cast<std::int8_t>(BigEndian(1));
            break;
        case TypePrefixes::Int16:
            _valueSigned = static_cast<std::int16_t>(BigEndian(2));
            break;
        case TypePrefixes::Int32:
            _valueSigned = static_cast<std::int32_t>(BigEndian(4));
            break;
        case TypePrefixes::Int64:
            _valueSigned64 = static_cast<std::int64_t>(BigEndian(8));
            break;
        case TypePrefixes::Raw16:
        case TypePrefixes::Array16:
        case TypePrefixes::Map16:
            _length = static_cast<std::uint32_t>(BigEndian(2));
            break;
        case TypePrefixes::Raw32:
        case TypePrefixes::Array32:
        case TypePrefixes::Map32:
            _length = static_cast<std::uint32_t>(BigEndian(4));
            break;
        default:
            break;  // Nil carries nothing
    }
}

std::uint64_t MsgPackReader::BigEndian(std::size_t count) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | _number[i];
    return value;
}

bool MsgPackReader::IsSigned() const {
    switch (_type) {
        case TypePrefixes::PositiveFixNum:
        case TypePrefixes::NegativeFixNum:
        case TypePrefixes::Int8:
        case TypePrefixes::Int16:
        case TypePrefixes::Int32:
            return true;
        default:
            return false;
    }
}

bool MsgPackReader::IsUnsigned() const {
    switch (_type) {
        case TypePrefixes::PositiveFixNum:
        case TypePrefixes::UInt8:
        case TypePrefixes::UInt16:
        case TypePrefixes::UInt32:
            return true;
        default:
            return false;
    }
}

bool MsgPackReader::IsRaw() const {
    return _type == TypePrefixes::FixRaw || _type == TypePrefixes::Raw16 || _type == TypePrefixes::Raw32;
}

bool MsgPackReader::IsArray() const {
    return _type == TypePrefixes::FixArray || _type == TypePrefixes::Array16 ||
           _type == TypePrefixes::Array32;
}

bool MsgPackReader::IsMap() const {
    return _type == TypePrefixes::FixMap || _type == TypePrefixes::Map16 || _type == TypePrefixes::Map32;
}

std::size_t MsgPackReader::ReadValueRaw(std::span<std::uint8_t> buffer) {
    return _stream->Read(buffer);
}

std::string MsgPackReader::ReadRawString() {
    std::string text;
    ReadRawString(text);
    return text;
}

void MsgPackReader::ReadRawString(std::string& out) {
    const std::size_t length = _length;
    out.clear();
    std::size_t done = 0;
    while (done < length) {
        const std::size_t piece = std::min(length - done, PAYLOAD_CHUNK);
        out.resize(done + piece);
        const std::size_t got = Fetch(reinterpret_cast<std::uint8_t*>(out.data()) + done, piece);
        done += got;
        if (got < piece) ThrowTruncatedPayload(done);
    }
    if (!IsValidUtf8(out)) out = SanitizeUtf8(out);
}

void MsgPackReader::SkipRaw() {
    const std::uint64_t length = _length;
    if (_stream->CanSeek()) {
        const std::int64_t position = _stream->Position();
        const std::uint64_t present =
            static_cast<std::uint64_t>(std::max<std::int64_t>(_stream->Length() - position, 0));
        if (present < length) {
            _stream->SetPosition(position + static_cast<std::int64_t>(present));
            ThrowTruncatedPayload(present);
        }
        _stream->SetPosition(position + static_cast<std::int64_t>(length));
        return;
    }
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

void MsgPackReader::ThrowTruncatedPayload(std::uint64_t present) const {
    const std::int64_t offset =
        _stream->CanSeek() ? _stream->Position() - static_cast<std::int64_t>(present + _headerSize) : -1;
    throw FormatError("stream ended inside the payload of " + TypePrefixName(_type) + ": " +
                          std::to_string(present) + " of " + std::to_string(_length) + " bytes present",
                      offset);
}

std::int64_t MsgPackReader::ValueOffset() const {
    if (!_stream->CanSeek()) return -1;
    return _stream->Position() - static_cast<std::int64_t>(_headerSize);
}

}  // namespace metagen::MsgPack
