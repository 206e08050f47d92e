/*
 * Checks EntryIndex, which maps the ids and string ids of a table of entries to their positions.
 * Fill takes the entries in order, stops at the first repeated key and returns how many it
 * indexed; DuplicateCode then tells which key of the refused entry was already there. Looking up a
 * key that isn't indexed answers -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagen/conf/EntryIndex.h"

namespace {

using metagen::ConfEntry;
using metagen::EntryIndex;

struct Key {
    std::uint32_t id, strid;
};

std::vector<ConfEntry> Entries(const std::vector<Key>& keys) {
    std::vector<ConfEntry> entries;
    for (const Key& key : keys) {
        ConfEntry entry;
        entry.id = key.id;
        entry.strid = key.strid;
        entries.push_back(entry);
    }
    return entries;
}

TEST(EntryIndex, IndexesUpToTheFirstRepeatAndKeepsNothingOfIt) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::size_t indexed;
        // DuplicateCode of the first entry left out.
        int code;
    };
    // In "repeated id" the third entry brings id 1 again: two entries are indexed, and its other
    // key, string id 8, must not be found. Code 0 stands for cases where nothing is refused.
    const Case cases[] = {
        {"all distinct", {{1, 0}, {2, 0}, {3, 9}}, 3, 0},
        {"strid 0 repeats freely", {{1, 0}, {2, 0}, {3, 0}}, 3, 0},
        {"repeated id", {{1, 7}, {2, 0}, {1, 8}, {4, 0}}, 2, 1},
        {"repeated strid", {{1, 7}, {2, 0}, {3, 7}, {4, 0}}, 2, 2},
        {"both repeated: the id counts", {{1, 7}, {1, 7}}, 1, 1},
    };
    for (const Case& c : cases) {
        const std::vector<ConfEntry> entries = Entries(c.keys);
        EntryIndex index;
        ASSERT_EQ(index.Fill(entries), c.indexed) << c.name;
        for (std::size_t i = 0; i < c.indexed; ++i) {
            EXPECT_EQ(index.OfId(entries[i].id), static_cast<std::int32_t>(i)) << c.name;
            if (entries[i].strid != 0) {
                EXPECT_EQ(index.OfStrid(entries[i].strid), static_cast<std::int32_t>(i)) << c.name;
            }
        }
        // With all entries indexed none was refused, and entries[c.indexed] would read past the
        // end.
        if (c.indexed == entries.size()) continue;
        const ConfEntry& refused = entries[c.indexed];
        EXPECT_EQ(index.DuplicateCode(refused), c.code) << c.name;
        // A refused entry's other key must not point past the indexed part of the table.
        if (c.code == 2) {
            EXPECT_EQ(index.OfId(refused.id), -1) << c.name;
        }
        // When both keys repeat, the string id belongs to the first entry and is rightly found, so
        // that case is left out.
        if (c.code == 1 && refused.strid != entries[0].strid) {
            EXPECT_EQ(index.OfStrid(refused.strid), -1) << c.name;
        }
        for (std::size_t i = c.indexed + 1; i < entries.size(); ++i)
            EXPECT_EQ(index.OfId(entries[i].id), -1) << c.name;
    }
}

TEST(EntryIndex, FillReplacesWhatWasIndexed) {
    EntryIndex index;
    index.Fill(Entries({{1, 7}, {2, 8}}));
    const std::vector<ConfEntry> second = Entries({{3, 8}});
    ASSERT_EQ(index.Fill(second), 1u);
    EXPECT_EQ(index.OfId(1), -1);
    EXPECT_EQ(index.OfStrid(7), -1);
    // String id 8 was at position 1 after the first fill and has to answer 0 now.
    EXPECT_EQ(index.OfStrid(8), 0);
    EXPECT_EQ(index.OfId(3), 0);
    EXPECT_EQ(index.OfStrid(0), -1);
}

TEST(EntryIndex, FindsEveryEntryOfALargeTable) {
    // Enough entries for the lookups fetched ahead to run over the whole table.
    std::vector<Key> keys;
    // The multiplier is odd, so the products, taken modulo 2 to the 32nd, are 5000 different ids
    // scattered over the 32-bit range. Every third entry gets a string id of its own; the others
    // have 0.
    for (std::uint32_t i = 1; i <= 5000; ++i) keys.push_back({i * 2654435761u, i % 3 == 0 ? i : 0});
    const std::vector<ConfEntry> entries = Entries(keys);
    EntryIndex index;
    ASSERT_EQ(index.Fill(entries), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(index.OfId(entries[i].id), static_cast<std::int32_t>(i));
        if (entries[i].strid != 0) {
            ASSERT_EQ(index.OfStrid(entries[i].strid), static_cast<std::int32_t>(i));
        }
    }
}

}  // namespace
