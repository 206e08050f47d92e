#pragma once

#include <cstdint>
#include <vector>

#include "metagen/meta/io/ContainerPosition.h"
#include "metagen/meta/io/IDataReader.h"
#include "metagen/msgpack/MsgPackReader.h"
#include "support/io/Stream.h"

namespace metagen {

// IDataReader over MessagePack. It keeps one ContainerPosition per open array, innermost last, and
// refuses reads past an array's last item with DATA_MISSING without touching the stream; outside any
// array reading is always allowed. The end of the stream where a value should begin is FAIL_READ.
// Malformed bytes throw MsgPack::FormatError (with the byte offset), which the adapter does not
// catch. The stream is not owned and must outlive the reader.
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
    std::int32_t ContainerEntriesLeft() const;
    bool HasEntriesLeft() const { return ContainerEntriesLeft() >= 0; }
    // Counts one consumed item of the innermost array, if there is one.
    void CountEntry();

    MetaIoError ReadI32(std::int32_t& value) override;
    MetaIoError ReadU32(std::uint32_t& value) override;
    MetaIoError ReadFloat(float& value) override;
    MetaIoError ReadBool(bool& value) override;
    MetaIoError ReadString(std::string& value) override;
    // An array of more than 2^31-1 items is a FormatError: counts are 32-bit signed here.
    MetaIoError BeginContainer() override;
    MetaIoError GetContainerSize(std::int32_t& size) override;
    // Skips the rest of the innermost array and counts it as one item of its parent. With no array
    // open it answers ARRAY_STACK_IS_EMPTY and reads nothing.
    MetaIoError EndContainer() override;

    const MsgPack::MsgPackReader& Reader() const { return _reader; }
    support::Stream& BaseStream() const { return *_stream; }

private:
    // The "Got type: " warning for the last value read; answers TYPE_DONT_MATCH.
    MetaIoError Mismatch() const;

    support::Stream* _stream;
    MsgPack::MsgPackReader _reader;
    std::vector<ContainerPosition> _positions;
};

}  // namespace metagen
