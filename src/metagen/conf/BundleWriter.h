#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/msgpack/MsgPackWriter.h"
#include "support/io/MemoryStream.h"

namespace metagen {

// Builds the bytes of a bundle in the layout Configs reads: header, entry table, entry bytes.
// Rows are written as given, in the order added, each entry's bytes right after the previous
// one's; nothing is checked here (the packer checks its input, and tests build faulty bundles on
// purpose).
class BundleWriter {
public:
    explicit BundleWriter(std::uint32_t version = 1) : _version(version) {}
    BundleWriter(const BundleWriter&) = delete;
    BundleWriter& operator=(const BundleWriter&) = delete;

    // Adds a row [format, id, strid, classId, offset, size] whose entry bytes are `stored` (the
    // record, an LZ4 payload or a path text, as the format says); size is stored.size().
    void Add(std::uint32_t format, std::uint32_t id, std::uint32_t strid, std::uint32_t classId,
             std::span<const std::uint8_t> stored);
    // Adds a row with an explicit size and extra trailing items, for bundles that are meant to be
    // odd; `stored` goes to the data area as it is.
    void AddRow(std::uint32_t format, std::uint32_t id, std::uint32_t strid, std::uint32_t classId,
                std::int32_t size, std::span<const std::uint8_t> stored, std::uint32_t extraItems = 0);

    // The whole bundle: format byte `format` (1 for a readable bundle), version, table size, table,
    // entry bytes.
    std::vector<std::uint8_t> Bytes(std::uint8_t format = 1) const;

    // The record as MessagePack: the bytes of an FMT_BIN entry. Raises as Meta::Sync does.
    static std::vector<std::uint8_t> RecordBytes(IMetaStruct& record);
    // The bytes of an FMT_LZ4 entry: decodedSize as 4 bytes little-endian, then the LZ4 block.
    static std::vector<std::uint8_t> Lz4Stored(std::uint32_t decodedSize,
                                               std::span<const std::uint8_t> block);

private:
    std::uint32_t _version;
    std::uint32_t _rows = 0;
    support::MemoryStream _table;
    MsgPack::MsgPackWriter _tableWriter{_table};
    std::vector<std::uint8_t> _data;
};

}  // namespace metagen
