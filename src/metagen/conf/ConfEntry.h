#pragma once

#include <cstdint>
#include <memory>

#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/sync/RecordType.h"

namespace metagen {

class Configs;

// One row of a bundle's entry table: where the record's bytes lie and how they are stored, and the
// record itself once it has been resolved. Only Configs fills in and drops the record.
class ConfEntry {
public:
    // How the entry's bytes hold the record.
    static constexpr std::uint32_t FMT_BIN = 0;       // the record as MessagePack
    static constexpr std::uint32_t FMT_LZ4 = 1;       // 4-byte little-endian decoded size, then an LZ4 block
    static constexpr std::uint32_t FMT_FILE_REF = 2;  // the UTF-8 path of a file holding the MessagePack
    static constexpr std::uint32_t FMT_LZ4_REF = 3;   // accepted in a table, never resolvable
    static constexpr std::uint32_t MAX_FORMAT = FMT_LZ4_REF;

    static constexpr std::uint8_t ST_UNRESOLVED = 0;
    static constexpr std::uint8_t ST_RESOLVED = 1;
    static constexpr std::uint8_t ST_MARK_RELEASED = 2;

    std::uint32_t format = FMT_BIN;
    std::uint32_t id = 0;
    // The table's CRC-32 of the record's string id, 0 for none.
    std::uint32_t strid = 0;
    std::uint32_t class_id = 0;
    // Absolute byte offset of the entry's bytes in the bundle.
    std::int64_t stream_pos = 0;
    std::int32_t stream_size = 0;
    std::uint8_t status = ST_UNRESOLVED;

    // The record type of class_id, or null when the records know no such class.
    const RecordType* class_type() const;
    // The resolved record; null until resolved and after a release. A record marked released is
    // still held.
    const std::shared_ptr<game::ConfBase>& Conf() const { return _conf; }

private:
    friend class Configs;
    std::shared_ptr<game::ConfBase> _conf;
};

}  // namespace metagen
