#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "metagen/meta/io/IDataReader.h"
#include "metagen/msgpack/MsgPackReader.h"
#include "support/io/Stream.h"

namespace metagen {

// IDataReader over MessagePack. It keeps, per open array, the index of its last item less the items
// consumed (max - curr), and refuses reads past an array's last item with DATA_MISSING without touching the
// stream; outside any array reading is always allowed. The end of the stream where a value should begin is
// FAIL_READ. Malformed bytes throw MsgPack::FormatError (with the byte offset), which the adapter does not
// catch. The stream is not owned and must outlive the reader.
//
// Over a MemoryStream the codec decodes in place (see MsgPackReader::Read); the per-value operations
// are inline, so that through a MsgPackDataReader (a final class) they bind statically, which is how
// the sync reads documents of many values (Meta::ReadFields).
class MsgPackDataReader final : public IDataReader {
public:
    explicit MsgPackDataReader(support::Stream& stream);

    // Binds `stream` with a new codec and forgets every open array.
    void reset(support::Stream& stream);
    // Moves the stream to an absolute byte position and forgets every open array.
    void setPos(std::int64_t position);

    // Skips one whole value: an array with its items, a map with its keys and values, a raw with its
    // payload. False when the stream is at its end before the value; a stream that ends inside the
    // value is a FormatError. Works without recursion, so any nesting depth is safe.
    bool SkipField();
    // Skips and counts the items of the innermost array not read yet; nothing when no array is open.
    // A stream that ends before them is a FormatError.
    void SkipTrailingFields();
    // max - curr of the innermost array, 0 outside any array; 0 or more means an item may be read.
    std::int32_t ContainerEntriesLeft() const {
        return _outer.empty() ? 0 : static_cast<std::int32_t>(_left);
    }
    bool HasEntriesLeft() const { return _left >= 0; }
    // Counts one consumed item of the innermost array, if there is one.
    void CountEntry() { --_left; }

    MetaIoError ReadI32(std::int32_t& value) override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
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
    MetaIoError ReadU32(std::uint32_t& value) override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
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
    MetaIoError ReadFloat(float& value) override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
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
    MetaIoError ReadBool(bool& value) override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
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
    MetaIoError ReadString(std::string& value) override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
        if (!_reader.IsRaw()) return Mismatch();
        _reader.ReadRawString(value);
        CountEntry();
        return MetaIoError::NONE;
    }
    // An array of more than 2^31-1 items is a FormatError: counts are 32-bit signed here.
    MetaIoError BeginContainer() override {
        if (const MetaIoError refused = Next(); refused != MetaIoError::NONE) return refused;
        if (!_reader.IsArray()) return Mismatch();
        if (_reader.Length() > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            ThrowTooLong();
        _outer.push_back(_left);
        _left = static_cast<std::int64_t>(_reader.Length()) - 1;
        return MetaIoError::NONE;
    }
    MetaIoError GetContainerSize(std::int32_t& size) override {
        if (!_reader.IsArray()) return Mismatch();
        size = static_cast<std::int32_t>(_reader.Length());
        return MetaIoError::NONE;
    }
    // Skips the rest of the innermost array and counts it as one item of its parent. With no array
    // open it answers ARRAY_STACK_IS_EMPTY and reads nothing.
    MetaIoError EndContainer() override {
        if (_outer.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
        if (HasEntriesLeft()) SkipTrailingFields();
        _left = _outer.back() - 1;
        _outer.pop_back();
        return MetaIoError::NONE;
    }

    // Consecutive arrays of N integers read whole, where the codec can do that (see
    // MsgPackReader::ReadIntegerArrays), at most `most` and no more than the innermost array still
    // holds: for each, the same values and counting as BeginContainer, a ReadU32 per item (the 32
    // bits ReadI32 would give alike) and EndContainer. Answers the count read; the caller reads
    // what follows value by value.
    template <std::size_t N, class Row>
    std::size_t ReadIntegerArrays(std::size_t most, Row&& row) {
        if (!HasEntriesLeft()) return 0;
        if (static_cast<std::uint64_t>(_left) < most) most = static_cast<std::size_t>(_left) + 1;
        const std::size_t read = _reader.ReadIntegerArrays<N>(most, std::forward<Row>(row));
        _left -= static_cast<std::int64_t>(read);
        return read;
    }

    // The most values that can still follow (see MsgPackReader::MostValuesLeft).
    std::size_t MostValuesLeft() const { return _reader.MostValuesLeft(); }

    const MsgPack::MsgPackReader& Reader() const { return _reader; }
    support::Stream& BaseStream() const { return *_stream; }

private:
    // What every read begins with: DATA_MISSING past the innermost array's last item (the stream
    // untouched), FAIL_READ at the end of the stream, else NONE with the next header read.
    MetaIoError Next() {
        if (!HasEntriesLeft()) [[unlikely]]
            return MetaIoError::DATA_MISSING;
        if (!_reader.Read()) [[unlikely]]
            return MetaIoError::FAIL_READ;
        return MetaIoError::NONE;
    }
    // The "Got type: " warning for the last value read; answers TYPE_DONT_MATCH.
    MetaIoError Mismatch() const;
    [[noreturn]] void ThrowTooLong() const;

    // Entries left outside any array: never runs out, since counting is only meaningful inside one.
    static constexpr std::int64_t OUTSIDE = std::numeric_limits<std::int64_t>::max() / 2;

    support::Stream* _stream;
    MsgPack::MsgPackReader _reader;
    // The position stack, as max - curr per open array: the innermost in _left, the ones around it
    // (and the outermost level's OUTSIDE) in _outer, innermost last. _outer only grows, so that
    // entering an array allocates only when a document goes deeper than any before.
    std::int64_t _left = OUTSIDE;
    std::vector<std::int64_t> _outer;
};

}  // namespace metagen
