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

    MetaIoError WriteI32(std::int32_t value) override;
    MetaIoError WriteU32(std::uint32_t value) override;
    MetaIoError WriteFloat(float value) override;
    MetaIoError WriteBool(bool value) override;
    MetaIoError WriteString(std::string_view value) override;
    // Writes nothing when the array does not fit (NO_SPACE_LEFT_IN_ARRAY) or `len` is negative
    // (GENERIC: no array header can announce a negative count).
    MetaIoError BeginContainer(std::int32_t len) override;
    // HAS_LEFT_SPACE when fewer than the announced values were written; ARRAY_STACK_IS_EMPTY when no
    // array is open.
    MetaIoError EndContainer() override;

private:
    MetaIoError decSpace();
    // Flushes the codec when the answer is an error or no array is open any more; passes it on.
    MetaIoError Settle(MetaIoError result);

    support::Stream* _stream;
    MsgPack::MsgPackWriter _writer;
    std::vector<std::int32_t> _space;
};

}  // namespace metagen
