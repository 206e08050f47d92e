#pragma once

#include <cstdint>
#include <vector>

#include "metagen/meta/io/IDataWriter.h"
#include "metagen/msgpack/MsgPackWriter.h"
#include "support/io/Stream.h"

namespace metagen {

// IDataWriter over MessagePack. It keeps, per open level, how many values that level may still
// take; a fresh or reset writer takes exactly one outermost value. The codec batches its bytes; they
// are on the stream once the outermost value is complete and after every operation that answers an
// error (a refused value's bytes included). Should the sync raise half-way instead, the document is
// to be dropped and its bytes may be partly missing. The stream is not owned and must outlive the
// writer.
class MsgPackDataWriter final : public IDataWriter {
public:
    explicit MsgPackDataWriter(support::Stream& stream);

    // Binds `stream` with a new codec and takes one outermost value again.
    void reset(support::Stream& stream);

    // The per-value operations are inline: through a MsgPackDataWriter (a final class) they bind
    // statically, which is how the sync writes documents of many values (Meta::Write).
    MetaIoError WriteI32(std::int32_t value) override { return Written(value); }
    MetaIoError WriteU32(std::uint32_t value) override { return Written(value); }
    MetaIoError WriteFloat(float value) override { return Written(value); }
    MetaIoError WriteBool(bool value) override { return Written(value); }
    MetaIoError WriteString(std::string_view value) override { return Written(value); }
    // Writes nothing when the array does not fit (NO_SPACE_LEFT_IN_ARRAY) or `len` is negative
    // (GENERIC: no array header can announce a negative count).
    MetaIoError BeginContainer(std::int32_t len) override {
        if (len < 0) return Settle(MetaIoError::GENERIC);
        const MetaIoError result = decSpace();
        if (result != MetaIoError::NONE) return Settle(result);
        Push(len);
        _writer.WriteArrayHeader(static_cast<std::uint32_t>(len));
        return MetaIoError::NONE;
    }
    // HAS_LEFT_SPACE when fewer than the announced values were written; ARRAY_STACK_IS_EMPTY when no
    // array is open.
    MetaIoError EndContainer() override {
        if (_depth < 2) return Settle(MetaIoError::ARRAY_STACK_IS_EMPTY);
        const std::int32_t left = _left;
        Pop();
        return Settle(left != 0 ? MetaIoError::HAS_LEFT_SPACE : MetaIoError::NONE);
    }

    // A whole array that `writeValues` (codec) fills with exactly `count` values: the same bytes
    // and answers as BeginContainer(count), count value writes and EndContainer, without tracking
    // the array's own count, which cannot go wrong when the caller knows the values fill it.
    template <class WriteValues>
    MetaIoError WriteFilledArray(std::int32_t count, WriteValues writeValues) {
        if (count < 0) return Settle(MetaIoError::GENERIC);
        const MetaIoError result = decSpace();
        if (result != MetaIoError::NONE) return Settle(result);
        _writer.WriteArrayHeader(static_cast<std::uint32_t>(count));
        writeValues(_writer);
        return Settle(MetaIoError::NONE);
    }

private:
    // One value: its bytes first, then its place; both whatever the answer. A value that an open
    // array takes needs no flush, which leaves one test on the common path.
    template <class V>
    MetaIoError Written(V value) {
        _writer.Write(value);
        return TakeInArray() ? MetaIoError::NONE : Settle(decSpaceOutsideArray());
    }
    MetaIoError decSpace() { return TakeInArray() ? MetaIoError::NONE : decSpaceOutsideArray(); }
    // Takes one place of the innermost open array, if it has one left.
    bool TakeInArray() {
        if (_left < 1) [[unlikely]]
            return false;
        --_left;
        return true;
    }
    // decSpace where _left cannot answer: the outermost level, an empty stack, or a full array
    // (dropped: the document is broken from here on anyway). Cold, so out of line.
    MetaIoError decSpaceOutsideArray();
    // Only called with _depth >= 1 (an array is opened inside a level) and, for Pop, >= 2.
    void Push(std::int32_t len) {
        if (static_cast<std::size_t>(_depth) > _outer.size()) GrowOuter();
        _outer[static_cast<std::size_t>(_depth) - 1] = _left;
        _left = len;
        ++_depth;
    }
    void Pop() {
        --_depth;
        _left = _outer[static_cast<std::size_t>(_depth) - 1];
    }
    // Cold, so out of line.
    void GrowOuter();
    // Flushes the codec when the answer is an error or no array is open any more; passes it on.
    MetaIoError Settle(MetaIoError result) {
        if (result != MetaIoError::NONE || _depth <= 1) _writer.Flush();
        return result;
    }

    support::Stream* _stream;
    MsgPack::MsgPackWriter _writer;
    // The space stack, the number of values each open level may still take, in three parts that
    // together hold _depth levels: the outermost level's count in _outermost; the innermost array's
    // in _left, which is 0 while no array is open, so that a single test of _left passes exactly
    // the values an open array still takes; and the arrays between them in _outer[1 .. _depth - 2].
    // _outer[0] keeps the 0 that _left held outside any array, for Pop to restore. _outer only
    // grows, so that opening and closing an array never allocates once the document's depth has
    // been seen.
    std::int32_t _depth = 1;
    std::int32_t _outermost = 1;
    std::int32_t _left = 0;
    std::vector<std::int32_t> _outer;
};

}  // namespace metagen
