#include "metagen/meta/io/MsgPackDataReader.h"

#include <limits>
#include <string>

#include "metagen/meta/sync/Meta.h"
#include "metagen/msgpack/FormatError.h"

namespace metagen {

using MsgPack::FormatError;

namespace {

// How many values follow a header just read, as part of the same value; a raw's payload is
// passed over here.
std::uint64_t SkipPayload(MsgPack::MsgPackReader& reader) {
    if (reader.IsRaw()) {
        reader.SkipRaw();
        return 0;
    }
    if (reader.IsArray()) return reader.Length();
    if (reader.IsMap()) return 2ull * reader.Length();
    return 0;
}

std::int64_t PositionOf(const support::Stream& stream) {
    return stream.CanSeek() ? stream.Position() : -1;
}

}  // namespace

MsgPackDataReader::MsgPackDataReader(support::Stream& stream) : _stream(&stream), _reader(stream) {}

void MsgPackDataReader::reset(support::Stream& stream) {
    _stream = &stream;
    _reader = MsgPack::MsgPackReader(stream);
    _positions.clear();
}

void MsgPackDataReader::setPos(std::int64_t position) {
    _stream->SetPosition(position);
    _positions.clear();
}

std::int32_t MsgPackDataReader::ContainerEntriesLeft() const {
    if (_positions.empty()) return 0;
    return _positions.back().max - _positions.back().curr;
}

void MsgPackDataReader::CountEntry() {
    if (!_positions.empty()) ++_positions.back().curr;
}

bool MsgPackDataReader::SkipField() {
    if (!_reader.Read()) return false;
    const MsgPack::TypePrefixes outer = _reader.Type();
    const std::int64_t outerOffset = _reader.ValueOffset();
    // One count of the values still owed instead of recursion: a header adds its items, so deep
    // nesting costs no stack. The count stays far below 2^64: each value adds at most 2^33.
    std::uint64_t pending = SkipPayload(_reader);
    while (pending > 0) {
        if (!_reader.Read())
            throw FormatError("stream ended inside the skipped " + MsgPack::TypePrefixName(outer) +
                                  " at offset " + std::to_string(outerOffset) + " with " +
                                  std::to_string(pending) + " values still to come",
                              PositionOf(*_stream));
        --pending;
        pending += SkipPayload(_reader);
    }
    return true;
}

void MsgPackDataReader::SkipTrailingFields() {
    if (_positions.empty()) return;
    while (HasEntriesLeft()) {
        if (!SkipField())
            throw FormatError("stream ended with " + std::to_string(ContainerEntriesLeft() + 1) +
                                  " items of the open array still to come",
                              PositionOf(*_stream));
        CountEntry();
    }
}

MetaIoError MsgPackDataReader::Mismatch() const {
    Meta::Emit(Meta::LogWarn, "Got type: " + MsgPack::TypePrefixName(_reader.Type()));
    return MetaIoError::TYPE_DONT_MATCH;
}

MetaIoError MsgPackDataReader::ReadI32(std::int32_t& value) {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    CountEntry();
    if (_reader.IsSigned()) {
        value = _reader.ValueSigned();
    } else if (_reader.IsUnsigned()) {
        value = static_cast<std::int32_t>(_reader.ValueUnsigned());
    } else {
        return Mismatch();
    }
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::ReadU32(std::uint32_t& value) {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    CountEntry();
    if (_reader.IsUnsigned()) {
        value = _reader.ValueUnsigned();
    } else if (_reader.IsSigned()) {
        value = static_cast<std::uint32_t>(_reader.ValueSigned());
    } else {
        return Mismatch();
    }
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::ReadBool(bool& value) {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    CountEntry();
    if (_reader.IsBoolean()) {
        value = _reader.ValueBoolean();
    } else if (_reader.IsUnsigned()) {
        value = _reader.ValueUnsigned() != 0;
    } else if (_reader.IsSigned()) {
        value = _reader.ValueSigned() != 0;
    } else {
        return Mismatch();
    }
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::ReadFloat(float& value) {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    if (_reader.IsUnsigned()) {
        value = static_cast<float>(static_cast<double>(_reader.ValueUnsigned()));
    } else if (_reader.IsSigned()) {
        value = static_cast<float>(_reader.ValueSigned());
    } else if (_reader.Type() == MsgPack::TypePrefixes::Double) {
        value = static_cast<float>(_reader.ValueDouble());
    } else if (_reader.Type() == MsgPack::TypePrefixes::Float) {
        value = _reader.ValueFloat();
    } else {
        return Mismatch();
    }
    CountEntry();
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::ReadString(std::string& value) {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    if (!_reader.IsRaw()) return Mismatch();
    _reader.ReadRawString(value);
    CountEntry();
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::BeginContainer() {
    if (!HasEntriesLeft()) return MetaIoError::DATA_MISSING;
    if (!_reader.Read()) return MetaIoError::FAIL_READ;
    if (!_reader.IsArray()) return Mismatch();
    constexpr std::uint32_t LIMIT = std::numeric_limits<std::int32_t>::max();
    if (_reader.Length() > LIMIT)
        throw FormatError("array of " + std::to_string(_reader.Length()) + " items exceeds the limit of " +
                              std::to_string(LIMIT),
                          _reader.ValueOffset());
    _positions.push_back({static_cast<std::int32_t>(_reader.Length()) - 1, 0});
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::GetContainerSize(std::int32_t& size) {
    if (!_reader.IsArray()) return Mismatch();
    size = static_cast<std::int32_t>(_reader.Length());
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::EndContainer() {
    if (_positions.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
    SkipTrailingFields();
    _positions.pop_back();
    CountEntry();
    return MetaIoError::NONE;
}

}  // namespace metagen
