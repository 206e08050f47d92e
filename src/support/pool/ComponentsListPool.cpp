/*
 * Lends out typed lists from one table of records. Request takes the first free record with the
 * same type tag or appends a new one, and Release finds the record again by the address of its
 * vector.
 */
#include "support/pool/ComponentsListPool.h"

#include <algorithm>

namespace support {

// Lists sit behind pointers so that a list handed out keeps its address while the records grow.
struct ComponentsListPool::Record {
    bool busy = false;
    Tag type = nullptr;
    std::unique_ptr<AnyList> list;
};

std::vector<ComponentsListPool::Record>& ComponentsListPool::Records() {
    static std::vector<Record> records;
    return records;
}

ComponentsListPool::AnyList& ComponentsListPool::Request(Tag type, std::unique_ptr<AnyList> (*make)()) {
    auto& records = Records();
    for (Record& record : records) {
        // The tag must match because the caller casts the result to the list type of that tag.
        if (!record.busy && record.type == type) {
            record.busy = true;
            return *record.list;
        }
    }
    records.push_back({true, type, make()});
    return *records.back().list;
}

void ComponentsListPool::Release(const void* items) {
    for (Record& record : Records()) {
        if (record.list->Items() == items) {
            // Clearing a vector keeps its capacity, which lets the next user fill it without
            // allocating.
            record.list->Clear();
            record.busy = false;
            return;
        }
    }
}

std::size_t ComponentsListPool::Count() {
    return Records().size();
}

void ComponentsListPool::Reset() {
    std::erase_if(Records(), [](const Record& record) { return !record.busy; });
}

}  // namespace support
