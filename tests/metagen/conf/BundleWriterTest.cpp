/*
 * Compares the bytes from BundleWriter with bytes written out by hand, which pins down the format
 * for its readers.
 */
#include <gtest/gtest.h>

#include "BundleFixtures.h"
#include "metagen/conf/BundleWriter.h"

namespace {

using conftest::Bytes;

// After the first byte come the version and the table size, both little-endian. The size 0x14 is
// 20, the 12 and 8 bytes of the two rows. Id 200 takes two bytes, 0xCC 0xC8, since one-byte
// MessagePack integers end at 127.
TEST(BundleWriter, WritesHeaderTableAndEntryBytes) {
    metagen::BundleWriter writer(0x01020304);
    writer.Add(0, 5, 0x4D, 0x0A8042EF, Bytes{0x92, 0x05, 0xA0});
    writer.Add(1, 200, 0, 3, Bytes{0xAA});
    EXPECT_EQ(writer.Bytes(), (Bytes{0x01, 0x04, 0x03, 0x02, 0x01, 0x14, 0x00, 0x00, 0x00,
                                     // table: two rows; the second starts at data offset 3
                                     0x92, 0x96, 0x00, 0x05, 0x4D, 0xCE, 0x0A, 0x80, 0x42, 0xEF, 0x00, 0x03,
                                     0x96, 0x01, 0xCC, 0xC8, 0x00, 0x03, 0x03, 0x01,
                                     // entry bytes
                                     0x92, 0x05, 0xA0, 0xAA}));
}

TEST(BundleWriter, Lz4StoredPrefixesTheDecodedSize) {
    EXPECT_EQ(metagen::BundleWriter::Lz4Stored(0x00012345, Bytes{0x10, 0x61}),
              (Bytes{0x45, 0x23, 0x01, 0x00, 0x10, 0x61}));
}

TEST(BundleWriter, RecordBytesAreTheRecordsMessagePack) {
    game::ConfBase base = conftest::Base(7, "a");
    EXPECT_EQ(metagen::BundleWriter::RecordBytes(base), (Bytes{0x92, 0x07, 0xA1, 0x61}));
}

}  // namespace
