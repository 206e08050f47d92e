#pragma once

#include <cstdint>
#include <span>

#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/IdIndex.h"

namespace metagen {

// The two lookups of an entry table: entry id to table index, and string-id CRC to table index.
// Ids and non-zero strids are unique in a table; strid 0 means none and is not indexed.
class EntryIndex {
public:
    // Indexes `entries` as table indices 0 … size - 1 in order, up to the first entry whose id, or
    // non-zero strid, an earlier one has (that entry and those after it stay out); answers how many
    // were indexed, all of them when none repeats. Replaces whatever was indexed before.
    std::size_t Fill(std::span<const ConfEntry> entries);
    // The table index of the entry with that id, or -1.
    std::int32_t OfId(std::uint32_t id) const { return _ids.Find(id); }
    // The table index of the entry with that strid CRC, or -1 (also for 0).
    std::int32_t OfStrid(std::uint32_t strid) const { return _strids.Find(strid); }
    // 1 when an indexed entry has the entry's id, 2 when one has its non-zero strid, else 0.
    int DuplicateCode(const ConfEntry& entry) const;
    void Clear();

private:
    IdIndex _ids;
    IdIndex _strids;
};

}  // namespace metagen
