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
    _left = OUTSIDE;
    _outer.clear();
}

void MsgPackDataReader::setPos(std::int64_t position) {
    _stream->SetPosition(position);
    _left = OUTSIDE;
    _outer.clear();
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
    if (_outer.empty()) return;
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

void MsgPackDataReader::ThrowTooLong() const {
    constexpr std::uint32_t LIMIT = std::numeric_limits<std::int32_t>::max();
    throw FormatError("array of " + std::to_string(_reader.Length()) + " items exceeds the limit of " +
                          std::to_string(LIMIT),
                      _reader.ValueOffset());
}

}  // namespace metagen
