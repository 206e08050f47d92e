// MsgPackReader::ReadIntegerArrays against reading the same bytes value by value.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "metagen/msgpack/ForwardingStream.h"
#include "metagen/msgpack/MsgPackReader.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

namespace {

using metagen::MsgPack::MsgPackReader;
using namespace testing_bytes;

using Row = std::array<std::uint32_t, 3>;

// Every array read whole, as long as the reader takes them.
std::vector<Row> ReadRows(MsgPackReader& reader, std::size_t most = SIZE_MAX,
                          std::size_t stopAfter = SIZE_MAX) {
    std::vector<Row> rows;
    const std::size_t count = reader.ReadIntegerArrays<3>(most, [&](const Row& row) {
        rows.push_back(row);
        return rows.size() < stopAfter;
    });
    EXPECT_EQ(count, rows.size());
    return rows;
}

// The arrays of three integers at the start of the bytes, read value by value: the 32 bits that
// ReadU32 would deliver for each item.
std::vector<Row> ReadRowsValueByValue(const Bytes& bytes, std::int64_t& end) {
    support::MemoryStream stream{Bytes(bytes)};
    MsgPackReader reader(stream);
    std::vector<Row> rows;
    end = 0;
    try {
        while (reader.Read() && reader.IsArray() && reader.Length() == 3) {
            Row row{};
            for (std::uint32_t& value : row) {
                if (!reader.Read()) return rows;
                if (reader.IsUnsigned()) {
                    value = reader.ValueUnsigned();
                } else if (reader.IsSigned()) {
                    value = static_cast<std::uint32_t>(reader.ValueSigned());
                } else {
                    return rows;
                }
            }
            rows.push_back(row);
            end = stream.Position();
        }
    } catch (const std::exception&) {
    }
    return rows;
}

// Rows of every integer form at both ends of its range, then one of each form that ends the run.
const Bytes ROWS = B({
    0x93, 0x00, 0x7F, 0xE0,                                                  // fixnums
    0x93, 0xFF, 0xCC, 0x80, 0xCC, 0xFF,                                      // -1, UInt8
    0x93, 0xCD, 0x01, 0x00, 0xCD, 0xFF, 0xFF, 0xD0, 0x80,                    // UInt16, Int8
    0x93, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF, 0xD1, 0x80, 0x00, 0xD1, 0x7F, 0xFF,  // UInt32, Int16
    0x93, 0xD2, 0x80, 0x00, 0x00, 0x00, 0xD2, 0x7F, 0xFF, 0xFF, 0xFF, 0xCE, 0x00, 0x00, 0x00, 0x01,
});

TEST(IntegerArrays, ReadWholeGiveWhatValueByValueGives) {
    std::int64_t end = 0;
    const std::vector<Row> expected = ReadRowsValueByValue(ROWS, end);
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(expected[1], (Row{0xFFFFFFFFu, 0x80, 0xFF}));
    EXPECT_EQ(expected[4], (Row{0x80000000u, 0x7FFFFFFF, 1}));
    support::MemoryStream stream{Bytes(ROWS)};
    MsgPackReader reader(stream);
    EXPECT_EQ(ReadRows(reader), expected);
    EXPECT_EQ(stream.Position(), end);
}

TEST(IntegerArrays, StopInFrontOfAnyOtherValue) {
    // After one whole row, a value that is not an array of three integers.
    const Bytes ends[] = {
        B({0x92, 0x01, 0x02}),                                // two items
        B({0x94, 0x01, 0x02, 0x03, 0x04}),                    // four items
        B({0xDC, 0x00, 0x03, 0x01, 0x02, 0x03}),              // three items under a 16-bit header
        B({0x93, 0x01, 0xC0, 0x03}),                          // nil
        B({0x93, 0x01, 0xC3, 0x03}),                          // true
        B({0x93, 0x01, 0xCA, 0, 0, 0, 0, 0x03}),              // float
        B({0x93, 0x01, 0xCF, 0, 0, 0, 0, 0, 0, 0, 1, 0x03}),  // UInt64
        B({0x93, 0x01, 0xD3, 0, 0, 0, 0, 0, 0, 0, 1, 0x03}),  // Int64
        B({0x93, 0x01, 0xA1, 0x61, 0x03}),                    // raw
        B({0x93, 0x01, 0xC1, 0x03}),                          // undefined byte: no error, just no row
        B({0x93, 0x01, 0x02}),                                // cut short
        B({0x93, 0x01, 0x02, 0xCE, 0x00, 0x00}),              // cut inside an item
    };
    for (const Bytes& tail : ends) {
        const Bytes bytes = Concat(B({0x93, 0x01, 0x02, 0x03}), tail);
        support::MemoryStream stream{Bytes(bytes)};
        MsgPackReader reader(stream);
        EXPECT_EQ(ReadRows(reader), (std::vector<Row>{{1, 2, 3}})) << Hex(bytes);
        EXPECT_EQ(stream.Position(), 4) << Hex(bytes);
        EXPECT_EQ(reader.ReadIntegerArrays<3>(SIZE_MAX, [](const Row&) { return true; }), 0u) << Hex(bytes);
        EXPECT_EQ(stream.Position(), 4) << Hex(bytes);
    }
}

TEST(IntegerArrays, EveryPrefixGivesItsWholeRows) {
    // Near the end of the bytes the rows are read from a padded copy: none may reach past the end.
    for (std::size_t length = 0; length <= ROWS.size(); ++length) {
        const Bytes prefix(ROWS.begin(), ROWS.begin() + static_cast<std::ptrdiff_t>(length));
        std::int64_t end = 0;
        const std::vector<Row> expected = ReadRowsValueByValue(prefix, end);
        support::MemoryStream stream{Bytes(prefix)};
        MsgPackReader reader(stream);
        EXPECT_EQ(ReadRows(reader), expected) << length;
        EXPECT_EQ(stream.Position(), end) << length;
    }
}

TEST(IntegerArrays, StopAtTheLimitOrWhenTheCallerSays) {
    support::MemoryStream stream{Bytes(ROWS)};
    MsgPackReader reader(stream);
    EXPECT_EQ(ReadRows(reader, 2).size(), 2u);
    EXPECT_EQ(stream.Position(), 10);
    EXPECT_EQ(ReadRows(reader, SIZE_MAX, 1).size(), 1u);
    EXPECT_EQ(stream.Position(), 19);
    EXPECT_EQ(ReadRows(reader, 0).size(), 0u);
    EXPECT_EQ(stream.Position(), 19);
}

TEST(IntegerArrays, ReadNothingOverOtherStreams) {
    ForwardingStream stream{Bytes(ROWS)};
    MsgPackReader reader(stream);
    EXPECT_TRUE(ReadRows(reader).empty());
    EXPECT_EQ(stream.Position(), 0);
}

}  // namespace
