/*
 * Drives the MessagePack data reader over hand-written bytes and checks result codes, values,
 * warnings and stream positions together. A typed read is refused if the innermost open array is
 * used up; otherwise it takes a header from the stream and accepts or rejects its kind. Three
 * failures are kept apart: DATA_MISSING for a used-up array, FAIL_READ when the stream ends
 * between values, and a thrown FormatError when bytes break off inside a value or cannot be
 * represented. Reader and stream share one position, so moving either changes what is read next.
 */
#include "metagen/meta/io/MsgPackDataReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagen/meta/sync/Meta.h"
#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::Meta;
using metagen::MetaIoError;
using metagen::MsgPackDataReader;
using metagen::MsgPack::FormatError;
using namespace testing_bytes;

namespace {

// stream is declared before reader because the reader is built on it. The warning callback holds
// the fixture's address, so a fixture must stay where it was made; its destructor puts the
// callbacks back before the members go.
struct Fixture {
    explicit Fixture(Bytes bytes) : stream(std::move(bytes)), reader(stream) {
        Meta::LogWarn = [this](const std::string& text) { warnings.push_back(text); };
    }
    ~Fixture() { Meta::ResetLog(); }
    support::MemoryStream stream;
    MsgPackDataReader reader;
    std::vector<std::string> warnings;
};

}  // namespace

TEST(MsgPackDataReader, IntegersConvertBetweenSignednessKeepingTheBits) {
    // In order: uint32 4294967295, the fixnum -1, int16 200 and uint8 200. The first two have the
    // same 32-bit pattern, so each comes out as the other when read with the opposite signedness;
    // 200 is the same either way.
    Fixture f(B({0xCE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD1, 0x00, 0xC8, 0xCC, 0xC8}));
    std::int32_t i = 0;
    std::uint32_t u = 0;
    EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::NONE);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    EXPECT_EQ(u, 200u);
    EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::NONE);
    EXPECT_EQ(i, 200);
}

TEST(MsgPackDataReader, KindsOutsideAnOperationsSetAreMismatchesWithAWarning) {
    struct Case {
        Bytes bytes;
        const char* operation;
        const char* typeName;
    };
    // What counts is the kind in the header, not the value: a 1 stored in 64 bits is refused
    // although it would fit.
    const Case cases[] = {
        {B({0xD3, 0, 0, 0, 0, 0, 0, 0, 1}), "i32", "Int64"},
        {B({0xCF, 0, 0, 0, 0, 0, 0, 0, 1}), "u32", "UInt64"},
        {B({0xCB, 0, 0, 0, 0, 0, 0, 0, 0}), "i32", "Double"},
        {B({0xC0}), "string", "Nil"},
        {B({0x05}), "string", "PositiveFixNum"},
        {B({0x81, 0x01, 0x02}), "begin", "FixMap"},
        {B({0xA1, 0x61}), "bool", "FixRaw"},
        {B({0xC3}), "float", "True"},
        {B({0x90}), "u32", "FixArray"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case keeps the warnings apart, so exactly one is expected.
        Fixture f(c.bytes);
        std::int32_t i = 0;
        std::uint32_t u = 0;
        bool b = false;
        float x = 0;
        std::string s;
        const std::string op = c.operation;
        // An operation not named in the chain falls through to BeginContainer, which is how
        // "begin" gets there.
        const MetaIoError result = op == "i32"      ? f.reader.ReadI32(i)
                                   : op == "u32"    ? f.reader.ReadU32(u)
                                   : op == "bool"   ? f.reader.ReadBool(b)
                                   : op == "float"  ? f.reader.ReadFloat(x)
                                   : op == "string" ? f.reader.ReadString(s)
                                                    : f.reader.BeginContainer();
        EXPECT_EQ(result, MetaIoError::TYPE_DONT_MATCH) << Hex(c.bytes);
        EXPECT_EQ(f.warnings, std::vector<std::string>{std::string("Got type: ") + c.typeName});
    }
}

TEST(MsgPackDataReader, BoolAndFloatAcceptNumbers) {
    // Three items for the bool (0, -1, true), then four for the float: uint32 4294967295, fixnum
    // -32, double 1.5 and float 2.5.
    Fixture f(B({0x00, 0xFF, 0xC3, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF, 0xE0, 0xCB, 0x3F, 0xF8,
                 0,    0,    0,    0,    0,    0,    0xCA, 0x40, 0x20, 0x00, 0x00}));
    bool b = true;
    EXPECT_EQ(f.reader.ReadBool(b), MetaIoError::NONE);
    EXPECT_FALSE(b);
    EXPECT_EQ(f.reader.ReadBool(b), MetaIoError::NONE);
    EXPECT_TRUE(b);
    EXPECT_EQ(f.reader.ReadBool(b), MetaIoError::NONE);
    EXPECT_TRUE(b);
    float x = 0;
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::NONE);
    // A float has 24 bits of precision, so 4294967295 rounds up to 4294967296.
    EXPECT_EQ(x, 4294967296.0f);
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::NONE);
    EXPECT_EQ(x, -32.0f);
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::NONE);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::NONE);
    EXPECT_EQ(x, 2.5f);
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::FAIL_READ);
}

TEST(MsgPackDataReader, IntegerReadsCountAMismatchedItemButFloatReadsDoNot) {
    // [nil, 5] then the end of the stream.
    {
        // The nil is refused but still uses up one of the two places, so after the 5 the array is
        // full and the third read is turned away before it reaches the stream.
        Fixture f(B({0x92, 0xC0, 0x05}));
        ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
        std::int32_t i = 0;
        EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::TYPE_DONT_MATCH);
        EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::NONE);
        EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::DATA_MISSING);
    }
    {
        // Here the nil is not counted: after the 5 one place is still open, so the third read goes
        // to the stream and meets its end. That gives FAIL_READ where the integers gave
        // DATA_MISSING.
        Fixture f(B({0x92, 0xC0, 0x05}));
        ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
        float x = 0;
        EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::TYPE_DONT_MATCH);
        EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::NONE);
        // 0 comes back although a place is open, so this answer alone does not tell that the next
        // read will be refused.
        EXPECT_EQ(f.reader.ContainerEntriesLeft(), 0);
        EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::FAIL_READ);
    }
}

TEST(MsgPackDataReader, ReadsPastTheLastItemAreRefusedWithoutTouchingTheStream) {
    // The 08 lies behind the array; a read that went on regardless would deliver it as if it were
    // an item.
    Fixture f(B({0x91, 0x07, 0x08}));
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    std::uint32_t u = 0;
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    const std::int64_t position = f.stream.Position();
    std::int32_t i = 0;
    bool b = false;
    float x = 0;
    std::string s;
    EXPECT_EQ(f.reader.ReadI32(i), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.reader.ReadU32(u), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.reader.ReadBool(b), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.reader.ReadFloat(x), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.reader.ReadString(s), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.reader.BeginContainer(), MetaIoError::DATA_MISSING);
    EXPECT_EQ(f.stream.Position(), position);
    // A refused read leaves the output variable alone.
    EXPECT_EQ(u, 7u);
}

TEST(MsgPackDataReader, EndContainerSkipsUnreadItemsAndCountsTheArrayInItsParent) {
    // [[1, 2, "three"], 4]
    Fixture f(B({0x92, 0x93, 0x01, 0x02, 0xA5, 't', 'h', 'r', 'e', 'e', 0x04}));
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    std::int32_t size = 0;
    // The size comes from the header read last, so it has to be asked for before the first item is
    // read.
    ASSERT_EQ(f.reader.GetContainerSize(size), MetaIoError::NONE);
    EXPECT_EQ(size, 3);
    std::uint32_t u = 0;
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    // Two of three items were read, so closing skips the six bytes of "three" and stops at 10,
    // where the 4 starts. The whole inner array then counts as one item of the outer.
    ASSERT_EQ(f.reader.EndContainer(), MetaIoError::NONE);
    EXPECT_EQ(f.stream.Position(), 10);
    EXPECT_EQ(f.reader.ContainerEntriesLeft(), 0);
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    EXPECT_EQ(u, 4u);
    EXPECT_EQ(f.reader.EndContainer(), MetaIoError::NONE);
    EXPECT_EQ(f.reader.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
}

TEST(MsgPackDataReader, SkippedFieldTakesNestedMapsArraysAndRawsWithIt) {
    // [ {1: "ab", 2: [3, {4: 5}]}, 6 ]: the map of two pairs goes with its four items and all below.
    Fixture f(B({0x92, 0x82, 0x01, 0xA2, 'a', 'b', 0x02, 0x92, 0x03, 0x81, 0x04, 0x05, 0x06}));
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    EXPECT_TRUE(f.reader.SkipField());
    // SkipField moves the stream but leaves the count alone, so the caller adds the item here. Had
    // the skip counted too, the array of two would be full and the 6 refused.
    f.reader.CountEntry();
    std::uint32_t u = 0;
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    EXPECT_EQ(u, 6u);
    EXPECT_FALSE(f.reader.SkipField());
}

TEST(MsgPackDataReader, SkippingAnyNestingDepthNeedsNoStack) {
    // Each 91 is an array holding the next one, so a skip that called itself for every level would
    // need 200000 frames. A running count of items owed is enough: each 91 settles one and adds
    // one, until the 00 brings it to zero.
    const std::size_t depth = 200000;
    Fixture f(Repeat({}, depth, 0x91));
    // The closing 00 goes in through the stream the reader shares, which is rewound before the
    // reader takes anything.
    f.stream.SetPosition(static_cast<std::int64_t>(depth));
    f.stream.WriteByte(0x00);
    f.stream.SetPosition(0);
    EXPECT_TRUE(f.reader.SkipField());
    EXPECT_EQ(f.stream.Position(), static_cast<std::int64_t>(depth + 1));
}

TEST(MsgPackDataReader, AStreamEndingInsideASkippedValueIsAFormatError) {
    // In turn: an array item missing, a map value missing, two giant counts, and a raw of three
    // bytes with one present. A map pair is two items, so FFFFFFFF pairs make 8589934590, more
    // than 32 bits hold.
    const Bytes cases[] = {
        B({0x92, 0x01}),
        B({0x81, 0x01}),
        B({0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}),  // 4 billion items declared: fails at once, no hang
        B({0xDF, 0xFF, 0xFF, 0xFF, 0xFF}),
        B({0x91, 0xA3, 'a'}),
    };
    for (const auto& bytes : cases) {
        Fixture f(bytes);
        EXPECT_THROW(f.reader.SkipField(), FormatError) << Hex(bytes);
    }
}

TEST(MsgPackDataReader, ATruncatedArrayBeingLeftIsAFormatError) {
    Fixture f(B({0x93, 0x01}));
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    std::uint32_t u = 0;
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    try {
        f.reader.EndContainer();
        ADD_FAILURE();
    } catch (const FormatError& error) {
        // Leaving the array means skipping the two unread items, but the stream ends after its 2
        // bytes.
        EXPECT_EQ(error.Offset(), 2);
        EXPECT_NE(std::string(error.what()).find("2 items of the open array still to come"),
                  std::string::npos)
            << error.what();
    }
}

TEST(MsgPackDataReader, ArraysBeyondThe32BitSignedCountAreFormatErrors) {
    // The count is 2147483648, one more than a signed 32-bit length can hold.
    Fixture f(B({0xDD, 0x80, 0x00, 0x00, 0x00}));
    EXPECT_THROW(f.reader.BeginContainer(), FormatError);
}

TEST(MsgPackDataReader, SetPosForgetsOpenArrays) {
    Fixture f(B({0x91, 0x91, 0x05}));
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    // After a jump the open arrays no longer match the position, so they are dropped. Position 1
    // is the inner header, which can then be opened again as an outermost array.
    f.reader.setPos(1);
    EXPECT_EQ(f.reader.ContainerEntriesLeft(), 0);
    EXPECT_EQ(f.reader.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
    ASSERT_EQ(f.reader.BeginContainer(), MetaIoError::NONE);
    std::uint32_t u = 0;
    EXPECT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    EXPECT_EQ(u, 5u);
}

TEST(MsgPackDataReader, GetContainerSizeNeedsAnArrayHeader) {
    Fixture f(B({0x07}));
    std::uint32_t u = 0;
    ASSERT_EQ(f.reader.ReadU32(u), MetaIoError::NONE);
    std::int32_t size = -5;
    // The last header was a number, so there is no size to give; the -5 shows that the variable is
    // left as it was.
    EXPECT_EQ(f.reader.GetContainerSize(size), MetaIoError::TYPE_DONT_MATCH);
    EXPECT_EQ(size, -5);
    EXPECT_EQ(f.warnings, std::vector<std::string>{"Got type: PositiveFixNum"});
}
