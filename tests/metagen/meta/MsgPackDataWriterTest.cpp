/*
 * Checks how the MessagePack writer keeps count of items announced and written, and what is on the
 * stream after a refusal. Opening an array adds a level, a value takes a place in the innermost
 * one, and closing reports places left empty; a fresh writer has room for one outermost value.
 * Refusals come back as codes, so a caller has to look at each result.
 */
#include "metagen/meta/io/MsgPackDataWriter.h"

#include <gtest/gtest.h>

#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::MetaIoError;
using metagen::MsgPackDataWriter;
using namespace testing_bytes;

TEST(MsgPackDataWriter, AFreshWriterTakesExactlyOneOutermostValue) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    EXPECT_EQ(writer.WriteI32(1), MetaIoError::NONE);
    // A value goes to the stream before its place is checked, so the refusal comes too late to
    // hold the bytes back.
    EXPECT_EQ(writer.WriteI32(2), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    // The bytes of the refused value are on the stream all the same.
    EXPECT_EQ(Hex(stream.ToVector()), "01 02");
    EXPECT_EQ(writer.WriteI32(3), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
}

TEST(MsgPackDataWriter, EndWithoutBeginIsAnEmptyStack) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    EXPECT_EQ(writer.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
}

TEST(MsgPackDataWriter, ClosingAnArrayEarlyReportsLeftSpace) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    ASSERT_EQ(writer.BeginContainer(3), MetaIoError::NONE);
    ASSERT_EQ(writer.WriteU32(1), MetaIoError::NONE);
    ASSERT_EQ(writer.WriteU32(2), MetaIoError::NONE);
    // Two of the three announced items are there; a reader of these bytes would take whatever
    // follows as the third.
    EXPECT_EQ(writer.EndContainer(), MetaIoError::HAS_LEFT_SPACE);
}

TEST(MsgPackDataWriter, NestedArraysCountTheirItemsSeparately) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    ASSERT_EQ(writer.BeginContainer(2), MetaIoError::NONE);
    ASSERT_EQ(writer.BeginContainer(1), MetaIoError::NONE);
    ASSERT_EQ(writer.WriteBool(true), MetaIoError::NONE);
    EXPECT_EQ(writer.WriteBool(true), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    EXPECT_EQ(Hex(stream.ToVector()), "92 91 C3 C3");

    support::MemoryStream clean;
    // reset moves the writer to the new stream and forgets the open arrays, so the count starts
    // over.
    writer.reset(clean);
    ASSERT_EQ(writer.BeginContainer(2), MetaIoError::NONE);
    ASSERT_EQ(writer.BeginContainer(1), MetaIoError::NONE);
    ASSERT_EQ(writer.WriteFloat(1.0f), MetaIoError::NONE);
    ASSERT_EQ(writer.EndContainer(), MetaIoError::NONE);
    // The inner array took the first of the two outer places; this text takes the second, so the
    // outer array closes full.
    ASSERT_EQ(writer.WriteString("a"), MetaIoError::NONE);
    ASSERT_EQ(writer.EndContainer(), MetaIoError::NONE);
    EXPECT_EQ(writer.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
    EXPECT_EQ(Hex(clean.ToVector()), "92 91 CA 3F 80 00 00 A1 61");
}

TEST(MsgPackDataWriter, BeginThatDoesNotFitWritesNothing) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    ASSERT_EQ(writer.WriteI32(0), MetaIoError::NONE);
    // For an array, room is checked before the header is written, so the stream holds just the 00.
    EXPECT_EQ(writer.BeginContainer(2), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    EXPECT_EQ(Hex(stream.ToVector()), "00");
}

TEST(MsgPackDataWriter, NegativeLengthIsRefusedWithoutWriting) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    EXPECT_EQ(writer.BeginContainer(-1), MetaIoError::GENERIC);
    EXPECT_TRUE(stream.ToVector().empty());
    // The outermost value is still to be written.
    EXPECT_EQ(writer.BeginContainer(0), MetaIoError::NONE);
    EXPECT_EQ(writer.EndContainer(), MetaIoError::NONE);
    EXPECT_EQ(Hex(stream.ToVector()), "90");
}

TEST(MsgPackDataWriter, EmptyStringIsOneByte) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    // A default string_view has a null data pointer; with length 0 the header A0 is all there is
    // to write.
    ASSERT_EQ(writer.WriteString({}), MetaIoError::NONE);
    EXPECT_EQ(Hex(stream.ToVector()), "A0");
}

TEST(MsgPackDataWriter, DeepNestingKeepsTheCountOfEveryLevel) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    // Numbers below 128 take a single byte, which the expected hex relies on, so the depth must
    // stay under that.
    constexpr std::uint32_t DEPTH = 40;
    std::string expected;
    // Each array holds its level number and the next array; the innermost two numbers.
    for (std::uint32_t level = 0; level < DEPTH; ++level) {
        ASSERT_EQ(writer.BeginContainer(2), MetaIoError::NONE);
        ASSERT_EQ(writer.WriteU32(level), MetaIoError::NONE);
        expected += Hex(B({0x92, static_cast<std::uint8_t>(level)})) + " ";
    }
    ASSERT_EQ(writer.WriteU32(DEPTH), MetaIoError::NONE);
    EXPECT_EQ(writer.WriteU32(0), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    // The refusal dropped the innermost level; every outer one is complete and closes cleanly.
    for (std::uint32_t level = 1; level < DEPTH; ++level) EXPECT_EQ(writer.EndContainer(), MetaIoError::NONE);
    // The 39 closings and the one dropped level account for all 40.
    EXPECT_EQ(writer.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
    // The first array used the only outermost place, so nothing more fits.
    EXPECT_EQ(writer.WriteU32(0), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    // 28 is 40 in hex, the second number of the innermost array; the two 00 are the refused
    // values.
    EXPECT_EQ(Hex(stream.ToVector()), expected + "28 00 00");
}
