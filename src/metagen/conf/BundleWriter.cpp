/*
 * Builds a bundle from two buffers that grow side by side: the packed table rows and the entries'
 * raw bytes. Each added row records where its bytes will start and then appends them, so the order
 * of calls fixes the layout. The bundle itself is joined only on request, once the row count and
 * table size are known.
 */
#include "metagen/conf/BundleWriter.h"

#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/meta/sync/MetaSyncContext.h"

namespace metagen {

namespace {

// Lowest byte first: 0x01020304 goes out as 04 03 02 01.
void AppendLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

void BundleWriter::Add(std::uint32_t format, std::uint32_t id, std::uint32_t strid, std::uint32_t classId,
                       std::span<const std::uint8_t> stored) {
    AddRow(format, id, strid, classId, static_cast<std::int32_t>(stored.size()), stored);
}

void BundleWriter::AddRow(std::uint32_t format, std::uint32_t id, std::uint32_t strid, std::uint32_t classId,
                          std::int32_t size, std::span<const std::uint8_t> stored, std::uint32_t extraItems) {
    _tableWriter.WriteArrayHeader(6 + extraItems);
    _tableWriter.Write(format);
    _tableWriter.Write(id);
    _tableWriter.Write(strid);
    _tableWriter.Write(classId);
    // The offset is the data size before this entry's bytes go in, so it must be written ahead of
    // the insert below: after a first entry of 10 bytes, the second gets offset 10.
    _tableWriter.Write(static_cast<std::uint32_t>(_data.size()));
    _tableWriter.Write(size);
    for (std::uint32_t i = 0; i < extraItems; ++i) _tableWriter.Write(i);
    // Flushed row by row, so that Bytes can read the table as it stands.
    _tableWriter.Flush();
    _data.insert(_data.end(), stored.begin(), stored.end());
    ++_rows;
}

std::vector<std::uint8_t> BundleWriter::Bytes(std::uint8_t format) const {
    // The array header needs the final row count, so it is built here and not kept in _table. No
    // member changes, so more rows can follow and Bytes can be called again.
    support::MemoryStream header;
    MsgPack::MsgPackWriter headerWriter(header);
    headerWriter.WriteArrayHeader(_rows);
    headerWriter.Flush();
    const std::span<const std::uint8_t> table = _table.Data();
    // Counts the array header as well as the rows, because Configs adds this size to its own
    // header bytes to find where offset 0 lies.
    const auto tableSize = static_cast<std::uint32_t>(header.Data().size() + table.size());

    std::vector<std::uint8_t> bundle{format};
    AppendLittleEndian32(bundle, _version);
    AppendLittleEndian32(bundle, tableSize);
    bundle.insert(bundle.end(), header.Data().begin(), header.Data().end());
    bundle.insert(bundle.end(), table.begin(), table.end());
    bundle.insert(bundle.end(), _data.begin(), _data.end());
    return bundle;
}

std::vector<std::uint8_t> BundleWriter::RecordBytes(IMetaStruct& record) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    Meta::Sync(MetaSyncContext::NewForWrite(writer), record);
    return stream.ToVector();
}

std::vector<std::uint8_t> BundleWriter::Lz4Stored(std::uint32_t decodedSize,
                                                  std::span<const std::uint8_t> block) {
    std::vector<std::uint8_t> stored;
    stored.reserve(4 + block.size());
    AppendLittleEndian32(stored, decodedSize);
    stored.insert(stored.end(), block.begin(), block.end());
    return stored;
}

}  // namespace metagen
