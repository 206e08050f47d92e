#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "metagen/conf/ConfEntry.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "support/io/MemoryStream.h"
#include "support/io/Stream.h"

namespace metagen {

// Turns a bundle entry into a MessagePack reader over its record's bytes. The LZ4 decoder, the
// stream of compressed bytes, the stream of record bytes and its reader are made once and reused
// for every entry; stored bytes live in TempBuffer's ring and decoded ones in a buffer of this
// object, so in steady state nothing is allocated.
//
// Nothing is read outside the bundle or the buffers. Memory follows what the input really holds,
// not what its table or LZ4 size fields claim: stored bytes are bounded by the bundle's own size,
// and decoded bytes are set aside as they come, up to the declared count (itself at most
// MAX_RECORD_SIZE and what the compressed bytes can give). ReleaseScratch gives large buffers back.
class ConfEntryBytes {
public:
    // The most decoded bytes an entry may declare, and the largest file an FMT_FILE_REF entry may name.
    static constexpr std::uint32_t MAX_RECORD_SIZE = 256u << 20;
    // The most bytes one byte of an LZ4 block can decode to (a match-length byte of 255).
    static constexpr std::uint64_t LZ4_MAX_RATIO = 255;
    // Decoded bytes are taken from the decoder in pieces of at most this size.
    static constexpr std::size_t DECODE_CHUNK = 8192;

    ConfEntryBytes();

    ConfEntryBytes(const ConfEntryBytes&) = delete;
    ConfEntryBytes& operator=(const ConfEntryBytes&) = delete;

    // Reads the entry's bytes from `source` (stream_size bytes at stream_pos; fewer when the source
    // ends first, which is left for the record read to notice) and, by the entry's format, decodes
    // them or reads the file they name. Answers the reader positioned at the first record byte; it
    // and the bytes stay valid until the next Open or the third TempBuffer::Get after it.
    // Throws ConfigsError for an FMT_LZ4_REF entry, for an LZ4 entry declaring more than it can
    // decode to (or decoding to more than it declares), and for an FMT_FILE_REF path that does not
    // name a readable regular file of at most MAX_RECORD_SIZE bytes. Errors of the source propagate.
    MsgPackDataReader& Open(const ConfEntry& entry, support::Stream& source);

    // Gives back scratch buffers (this object's and TempBuffer's) above KEEP_SCRATCH_BYTES, so that
    // one large record does not pin its size for the store's life. The reader Open answered is
    // invalid afterwards.
    void ReleaseScratch();
    // Bytes held now by this object's decoding buffer.
    std::size_t ScratchBytes() const { return _decoded.capacity(); }

    static constexpr std::size_t KEEP_SCRATCH_BYTES = 1u << 20;

private:
    std::span<const std::uint8_t> ReadStored(const ConfEntry& entry, support::Stream& source);
    std::span<const std::uint8_t> Decompress(const ConfEntry& entry, std::span<const std::uint8_t> stored);
    std::span<const std::uint8_t> ReadReferencedFile(const ConfEntry& entry,
                                                     std::span<const std::uint8_t> stored);

    Lz4DecoderStream _decoder;
    std::vector<std::uint8_t> _decoded;
    support::MemoryStream _compressed;
    support::MemoryStream _record;
    MsgPackDataReader _reader;
};

}  // namespace metagen
