#pragma once

#include <cstdint>
#include <span>

#include "metagen/conf/ConfEntry.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "support/io/MemoryStream.h"
#include "support/io/Stream.h"

namespace metagen {

// Turns a bundle entry into a MessagePack reader over its record's bytes. The LZ4 decoder, the
// stream of compressed bytes, the stream of record bytes and its reader are made once and reused
// for every entry; the bytes themselves live in TempBuffer's ring, so in steady state nothing is
// allocated.
//
// Nothing is read outside the bundle or the buffers, and nothing larger than MAX_RECORD_SIZE, or
// than the bundle's own bytes can give, is set aside, whatever the table says.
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

private:
    std::span<const std::uint8_t> ReadStored(const ConfEntry& entry, support::Stream& source);
    std::span<const std::uint8_t> Decompress(const ConfEntry& entry, std::span<const std::uint8_t> stored);
    std::span<const std::uint8_t> ReadReferencedFile(const ConfEntry& entry, std::span<const std::uint8_t> stored);

    Lz4DecoderStream _decoder;
    support::MemoryStream _compressed;
    support::MemoryStream _record;
    MsgPackDataReader _reader;
};

}  // namespace metagen
