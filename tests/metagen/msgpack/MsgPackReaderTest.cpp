/*
 * Decodes MessagePack from in-memory bytes and compares type, value, stream position and errors
 * with hand-written encodings. Each test builds a Fixture, calls Read() once per value, and then
 * asks the reader about the header it has just consumed. Read() stops after the header, so a raw
 * payload must be taken with ReadRawString or passed with SkipRaw before the next Read().
 * Malformed input is expected as a FormatError whose offset is that of the header, while a stream
 * that ends between values makes Read() return false.
 */
#include "metagen/msgpack/MsgPackReader.h"

#include <string>

#include <gtest/gtest.h>

#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::MsgPack::FormatError;
using metagen::MsgPack::MsgPackReader;
using metagen::MsgPack::TypePrefixes;
using namespace testing_bytes;

namespace {

// A reader over its own copy of the bytes.
struct Fixture {
    explicit Fixture(Bytes bytes) : stream(std::move(bytes)), reader(stream) {}
    // Must stay declared before the reader: members are initialised in declaration order, and the
    // reader is constructed over this stream. Tests also look at its position to see how far the
    // reader has moved it.
    support::MemoryStream stream;
    MsgPackReader reader;
};

}  // namespace

TEST(MsgPackReader, DecodesEveryHeaderForm) {
    struct Case {
        Bytes bytes;
        TypePrefixes type;
        // 64 bits wide so that INT32_MIN and 4294967295 can share one column without wrapping.
        std::int64_t value;  // signed, unsigned or length, by kind
    };
    // Operands are big-endian: DA 01 02 gives the length 0x0102, or 258. The fix forms hold the
    // number in the format byte itself, so 8F is a map of 15 (low four bits), BF is raw of 31 (low
    // five bits), and E0 is -32 when read as a signed byte.
    const Case cases[] = {
        {B({0x00}), TypePrefixes::PositiveFixNum, 0},
        {B({0x7F}), TypePrefixes::PositiveFixNum, 127},
        {B({0xE0}), TypePrefixes::NegativeFixNum, -32},
        {B({0xFF}), TypePrefixes::NegativeFixNum, -1},
        {B({0xCC, 0xFF}), TypePrefixes::UInt8, 255},
        {B({0xCD, 0x01, 0x00}), TypePrefixes::UInt16, 256},
        {B({0xCE, 0xFF, 0xFF, 0xFF, 0xFF}), TypePrefixes::UInt32, 4294967295},
        {B({0xD0, 0x80}), TypePrefixes::Int8, -128},
        {B({0xD1, 0x80, 0x00}), TypePrefixes::Int16, -32768},
        {B({0xD2, 0x80, 0x00, 0x00, 0x00}), TypePrefixes::Int32, INT32_MIN},
        {B({0xD2, 0x7F, 0xFF, 0xFF, 0xFF}), TypePrefixes::Int32, INT32_MAX},
        {B({0x8F}), TypePrefixes::FixMap, 15},
        {B({0x9F}), TypePrefixes::FixArray, 15},
        {B({0xBF}), TypePrefixes::FixRaw, 31},
        {B({0xDA, 0x01, 0x02}), TypePrefixes::Raw16, 0x0102},
        {B({0xDB, 0x01, 0x02, 0x03, 0x04}), TypePrefixes::Raw32, 0x01020304},
        {B({0xDC, 0xFF, 0xFF}), TypePrefixes::Array16, 65535},
        {B({0xDD, 0x00, 0x01, 0x00, 0x00}), TypePrefixes::Array32, 65536},
        {B({0xDE, 0x00, 0x10}), TypePrefixes::Map16, 16},
        {B({0xDF, 0x00, 0x00, 0x00, 0x11}), TypePrefixes::Map32, 17},
    };
    for (const auto& c : cases) {
        Fixture f(c.bytes);
        ASSERT_TRUE(f.reader.Read()) << Hex(c.bytes);
        EXPECT_EQ(f.reader.Type(), c.type) << Hex(c.bytes);
        std::int64_t got;
        // Lengths are tested first because containers and raw values have no number. IsSigned
        // comes before the unsigned branch, so a positive fixnum, which counts as both kinds, is
        // read through ValueSigned here.
        if (f.reader.IsArray() || f.reader.IsMap() || f.reader.IsRaw()) {
            got = f.reader.Length();
        } else if (f.reader.IsSigned()) {
            got = f.reader.ValueSigned();
        } else {
            got = f.reader.ValueUnsigned();
        }
        EXPECT_EQ(got, c.value) << Hex(c.bytes);
        // The position equals the header size even for BF, which declares 31 payload bytes that
        // are not there: Read() neither consumes nor demands the payload.
        EXPECT_EQ(f.stream.Position(), static_cast<std::int64_t>(c.bytes.size())) << Hex(c.bytes);
    }
}

TEST(MsgPackReader, DecodesBooleansNilFloatsAndWideNumbers) {
    // One stream holds all the values, so a wrong operand width would shift every later read. CA
    // 3F 80 00 00 is 1.0f. CB C0 04 00... has the sign bit set, exponent 0x400 (a factor of 2) and
    // fraction 0.25, which gives -(1.25 * 2) = -2.5.
    Fixture f(B({0xC2, 0xC3, 0xC0, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xCB, 0xC0, 0x04, 0, 0, 0, 0, 0, 0, 0xCF,
                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xD3, 0x80, 0,    0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.Type(), TypePrefixes::False);
    EXPECT_FALSE(f.reader.ValueBoolean());
    ASSERT_TRUE(f.reader.Read());
    EXPECT_TRUE(f.reader.ValueBoolean());
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.Type(), TypePrefixes::Nil);
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ValueFloat(), 1.0f);
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ValueDouble(), -2.5);
    ASSERT_TRUE(f.reader.Read());
    // 2^64 - 2 is above INT64_MAX, so it comes out right only if the value stays unsigned all the
    // way.
    EXPECT_EQ(f.reader.ValueUnsigned64(), 0xFFFFFFFFFFFFFFFEull);
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ValueSigned64(), INT64_MIN + 1);
    EXPECT_FALSE(f.reader.Read());
}

TEST(MsgPackReader, KindTestsFollowTheFrameworkSets) {
    struct Case {
        Bytes bytes;
        // The two flags are not opposites. The positive fixnum 05 sets both, and the 64-bit forms
        // D3 and CF set neither, because they are read through ValueSigned64 and ValueUnsigned64.
        bool isSigned, isUnsigned;
    };
    const Case cases[] = {
        {B({0x05}), true, true},        {B({0xFF}), true, false},
        {B({0xD0, 0x01}), true, false}, {B({0xD3, 0, 0, 0, 0, 0, 0, 0, 1}), false, false},
        {B({0xCC, 0x01}), false, true}, {B({0xCF, 0, 0, 0, 0, 0, 0, 0, 1}), false, false},
    };
    for (const auto& c : cases) {
        Fixture f(c.bytes);
        ASSERT_TRUE(f.reader.Read());
        EXPECT_EQ(f.reader.IsSigned(), c.isSigned) << Hex(c.bytes);
        EXPECT_EQ(f.reader.IsUnsigned(), c.isUnsigned) << Hex(c.bytes);
    }
}

// 93 stores the length 3 and 05 then stores the value 5 without clearing that length. A caller
// must therefore use the type to decide which accessor belongs to the latest header, since the
// others still answer with older data.
TEST(MsgPackReader, ReadLeavesStateOfOtherKindsAsItWas) {
    Fixture f(B({0x93, 0x05}));
    ASSERT_TRUE(f.reader.Read());
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.Length(), 3u);
    EXPECT_EQ(f.reader.ValueUnsigned(), 5u);
}

TEST(MsgPackReader, UndefinedFormatBytesAreFormatErrorsWithTheirOffset) {
    for (const int byte : {0xC1, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9}) {
        // The leading 01 puts the bad byte at offset 1, so an offset stuck at 0 would be noticed.
        // The trailing 00 rules out the end of the stream as the cause of the error.
        Fixture f(B({0x01, byte, 0x00}));
        ASSERT_TRUE(f.reader.Read());
        try {
            f.reader.Read();
            ADD_FAILURE() << "no error for " << byte;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.Offset(), 1);
            EXPECT_NE(std::string(error.what()).find("undefined format byte 0x"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("offset 1"), std::string::npos) << error.what();
        }
    }
}

TEST(MsgPackReader, EndOfStreamBeforeAValueIsNotAnError) {
    Fixture f({});
    EXPECT_FALSE(f.reader.Read());
}

TEST(MsgPackReader, EveryTruncatedHeaderIsAFormatErrorAtItsStart) {
    const Bytes encodings[] = {
        B({0xCA, 0x3F, 0x80, 0x00, 0x00}),
        B({0xCB, 1, 2, 3, 4, 5, 6, 7, 8}),
        B({0xCD, 0x01, 0x00}),
        B({0xCE, 0, 1, 0, 0}),
        B({0xCF, 1, 2, 3, 4, 5, 6, 7, 8}),
        B({0xD1, 0x00, 0xC8}),
        B({0xD2, 0, 0, 0x9C, 0x40}),
        B({0xD3, 1, 2, 3, 4, 5, 6, 7, 8}),
        B({0xDA, 0x00, 0x20}),
        B({0xDD, 0, 1, 0, 0}),
        B({0xDF, 0, 0, 0, 2}),
        B({0xCC, 0xC8}),
    };
    for (const auto& encoding : encodings) {
        // The cut runs from 1 to size - 1, so the format byte is there each time and at least one
        // operand byte is missing. CD 01 00 is thus tried as CD and as CD 01. A cut of 0 would be
        // a regular end of stream, not an error.
        for (std::size_t cut = 1; cut < encoding.size(); ++cut) {
            Fixture f(Concat(B({0x90}), Bytes(encoding.begin(), encoding.begin() + static_cast<long>(cut))));
            ASSERT_TRUE(f.reader.Read());
            try {
                f.reader.Read();
                ADD_FAILURE() << "no error for " << Hex(encoding) << " cut at " << cut;
            } catch (const FormatError& error) {
                EXPECT_EQ(error.Offset(), 1) << error.what();
                EXPECT_NE(std::string(error.what()).find("stream ended inside the header"),
                          std::string::npos);
            }
        }
    }
}

TEST(MsgPackReader, ReadsRawPayloadAsText) {
    // A3 declares 3 bytes and DA 00 46 declares 0x46 = 70, so a short and a 16-bit raw header
    // follow each other in one stream.
    Fixture f(Concat(B({0xA3, 'a', 'b', 'c', 0xDA, 0x00, 0x46}), Repeat({}, 70, 'q')));
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ReadRawString(), "abc");
    ASSERT_TRUE(f.reader.Read());
    std::string reused = "old";
    // This overload fills the caller's string and must replace the old content, not append to it.
    f.reader.ReadRawString(reused);
    EXPECT_EQ(reused, std::string(70, 'q'));
    EXPECT_FALSE(f.reader.Read());
}

TEST(MsgPackReader, IllFormedPayloadDecodesWithReplacementCharacters) {
    // C3 opens a two-byte sequence, but z cannot continue it. Only C3 is replaced and z survives,
    // so 3 payload bytes become 5 bytes of text.
    Fixture f(B({0xA3, 'a', 0xC3, 'z'}));
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ReadRawString(), "a\xEF\xBF\xBDz");
}

TEST(MsgPackReader, TruncatedPayloadIsAFormatErrorAtTheHeader) {
    // A5 at offset 1 declares 5 bytes, and 0 to 4 of them are supplied. Both reads succeed; the
    // shortage appears only when the payload is requested, and the error points back to the header
    // instead of the place where the bytes ran out.
    for (std::size_t present = 0; present < 5; ++present) {
        Fixture f(Repeat(B({0x07, 0xA5}), present, 'x'));
        ASSERT_TRUE(f.reader.Read());
        ASSERT_TRUE(f.reader.Read());
        try {
            f.reader.ReadRawString();
            ADD_FAILURE() << present;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.Offset(), 1);
            EXPECT_NE(std::string(error.what()).find(std::to_string(present) + " of 5 bytes present"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(MsgPackReader, HugeDeclaredLengthOnAShortStreamFailsWithoutReservingIt) {
    // 4 GiB declared, 3 bytes present: the reader must fail on the bytes, not on memory.
    for (const bool skip : {false, true}) {
        // Reading and skipping are separate ways through the payload, so both must notice that
        // only 3 of the 4294967295 declared bytes exist.
        Fixture f(B({0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'}));
        ASSERT_TRUE(f.reader.Read());
        try {
            if (skip) {
                f.reader.SkipRaw();
            } else {
                std::string text = f.reader.ReadRawString();
            }
            ADD_FAILURE();
        } catch (const FormatError& error) {
            EXPECT_EQ(error.Offset(), 0) << error.what();
            EXPECT_NE(std::string(error.what()).find("3 of 4294967295 bytes present"), std::string::npos)
                << error.what();
        }
    }
}

TEST(MsgPackReader, SkipRawMovesPastThePayload) {
    Fixture f(B({0xA2, 'h', 'i', 0x2A}));
    ASSERT_TRUE(f.reader.Read());
    // Without this step the next Read() would take the h (0x68) for a positive fixnum and report
    // 104 instead of 42.
    f.reader.SkipRaw();
    ASSERT_TRUE(f.reader.Read());
    EXPECT_EQ(f.reader.ValueUnsigned(), 42u);
}

TEST(MsgPackReader, TypeNamesAreTheEnumeratorNames) {
    EXPECT_EQ(metagen::MsgPack::TypePrefixName(TypePrefixes::Nil), "Nil");
    EXPECT_EQ(metagen::MsgPack::TypePrefixName(TypePrefixes::Map16), "Map16");
    EXPECT_EQ(metagen::MsgPack::TypePrefixName(TypePrefixes::NegativeFixNum), "NegativeFixNum");
    // C1 has no enumerator, so the name falls back to the byte in hex.
    EXPECT_EQ(metagen::MsgPack::TypePrefixName(static_cast<TypePrefixes>(0xC1)), "0xC1");
}
