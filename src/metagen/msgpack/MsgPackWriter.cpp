/*
 * Batches encoded values in front of the stream and writes text as a raw header plus UTF-8 bytes.
 * Flush and CarryOver empty the batch, while the text overloads settle whether the bytes are valid
 * UTF-8 before WriteUtf8 stores or streams them.
 */
#include "metagen/msgpack/MsgPackWriter.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "metagen/msgpack/Utf8.h"

namespace metagen::MsgPack {

void MsgPackWriter::Flush() {
    if (_used == 0) return;
    // Emptied first: should the stream throw, the batch is not written twice by a later Flush.
    const std::size_t used = _used;
    _used = 0;
    _stream->Write({_batch.data(), used});
}

// Flush sends only the first `before` bytes and leaves the array intact, so the run can still be
// moved. With before 4094 and used 4099, 4094 bytes go out and 5 start the next batch.
void MsgPackWriter::CarryOver(std::size_t before, std::size_t used) {
    _used = before;
    Flush();
    std::memmove(_batch.data(), _batch.data() + before, used - before);
    _used = used - before;
}

void MsgPackWriter::Write(std::string_view value) {
    if (IsValidUtf8(value)) {
        WriteUtf8(value);
    } else {
        WriteUtf8(SanitizeUtf8(value));
    }
}

void MsgPackWriter::Write(std::string_view value, bool highProbAscii, std::span<std::uint8_t> buffer) {
    if (highProbAscii && value.size() <= buffer.size()) {
        // ASCII is valid UTF-8, so a full copy needs no check; a byte above 0x7F abandons the copy
        // and `value` is written instead.
        std::size_t copied = 0;
        while (copied < value.size() && static_cast<std::uint8_t>(value[copied]) <= 0x7F) {
            buffer[copied] = static_cast<std::uint8_t>(value[copied]);
            ++copied;
        }
        if (copied == value.size()) {
            WriteUtf8({reinterpret_cast<const char*>(buffer.data()), copied});
            return;
        }
    }
    Write(value);
}

void MsgPackWriter::WriteUtf8(std::string_view utf8) {
    // Raw32 carries at most 2^32-1 bytes; a longer text cannot be represented at all.
    if (utf8.size() > 0xFFFFFFFFu) throw std::length_error("MsgPackWriter: string longer than 4 GiB");
    WriteRawHeader(static_cast<std::uint32_t>(utf8.size()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    if (utf8.size() <= BATCH_SIZE / 4) {
        if (!utf8.empty()) std::memcpy(Reserve(utf8.size()), bytes, utf8.size());
        return;
    }
    // The header may still be in the batch and must reach the stream before these bytes.
    Flush();
    _stream->Write({bytes, utf8.size()});
}

}  // namespace metagen::MsgPack
