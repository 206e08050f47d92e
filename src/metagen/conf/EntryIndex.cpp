#include "metagen/conf/EntryIndex.h"

#include <algorithm>

namespace metagen {

std::size_t EntryIndex::Fill(std::span<const ConfEntry> entries) {
    // Looked up this many entries ahead of their insertion: filling a large index is otherwise one
    // cache miss per key, waited for one after the other.
    constexpr std::size_t AHEAD = 16;
    Clear();
    const std::size_t count = entries.size();
    _ids.Reserve(count);
    _strids.Reserve(static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const ConfEntry& entry) { return entry.strid != 0; })));
    for (std::size_t index = 0; index < count; ++index) {
        if (index + AHEAD < count) {
            const ConfEntry& ahead = entries[index + AHEAD];
            _ids.Prefetch(ahead.id);
            if (ahead.strid != 0) _strids.Prefetch(ahead.strid);
        }
        const ConfEntry& entry = entries[index];
        const auto at = static_cast<std::int32_t>(index);
        // The strid is tested before the id goes in, so that a refused entry leaves nothing behind.
        if (entry.strid != 0 && _strids.Contains(entry.strid)) return index;
        if (!_ids.Insert(entry.id, at)) return index;
        if (entry.strid != 0) _strids.Insert(entry.strid, at);
    }
    return count;
}

int EntryIndex::DuplicateCode(const ConfEntry& entry) const {
    if (_ids.Contains(entry.id)) return 1;
    return entry.strid != 0 && _strids.Contains(entry.strid) ? 2 : 0;
}

void EntryIndex::Clear() {
    _ids.Clear();
    _strids.Clear();
}

}  // namespace metagen
