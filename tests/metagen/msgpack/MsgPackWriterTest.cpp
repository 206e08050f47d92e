/*
 * Pins down the exact bytes that MsgPackWriter emits for numbers, text and container headers,
 * mainly at the sizes where the encoding changes its form. Most tests hand a lambda to Written,
 * which runs it on a writer over an empty MemoryStream and returns what arrived there, to be
 * compared with literal bytes. The writer holds bytes back until a flush or a full batch, so a
 * test has to flush before it looks at the stream, unless the delay itself is under test. The last
 * test compares the overloads of Write with one another instead of with fixed bytes.
 */
#include "metagen/msgpack/MsgPackWriter.h"

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::MsgPack::MsgPackWriter;
using namespace testing_bytes;

namespace {

// The flush must come before the copy: a single small value is still held by the writer, and the
// returned vector would be empty without it. Each call has its own stream and writer, so no case
// sees bytes of another.
Bytes Written(const std::function<void(MsgPackWriter&)>& write) {
    support::MemoryStream stream;
    MsgPackWriter writer(stream);
    write(writer);
    writer.Flush();
    return stream.ToVector();
}

// The name is there for the failure message, since the lambda cannot be printed.
struct NumberCase {
    const char* name;
    std::function<void(MsgPackWriter&)> write;
    Bytes expected;
};

}  // namespace

// The static type of the argument picks the family of forms, not the value alone. 200 as uint32
// becomes CC C8 (8 bits, unsigned), while 200 as int32 becomes D1 00 C8, because it does not fit a
// signed byte and the signed path does not borrow the unsigned form. Values from 0 to 127 are the
// same single byte in both, and -32 to -1 also fit in one byte.
TEST(MsgPackWriter, NumbersTakeTheShortestFormOfTheirSignedness) {
    const NumberCase cases[] = {
        {"u32 0", [](auto& w) { w.Write(std::uint32_t{0}); }, B({0x00})},
        {"u32 127", [](auto& w) { w.Write(std::uint32_t{127}); }, B({0x7F})},
        {"u32 128", [](auto& w) { w.Write(std::uint32_t{128}); }, B({0xCC, 0x80})},
        {"u32 200", [](auto& w) { w.Write(std::uint32_t{200}); }, B({0xCC, 0xC8})},
        {"u32 255", [](auto& w) { w.Write(std::uint32_t{255}); }, B({0xCC, 0xFF})},
        {"u32 256", [](auto& w) { w.Write(std::uint32_t{256}); }, B({0xCD, 0x01, 0x00})},
        {"u32 65535", [](auto& w) { w.Write(std::uint32_t{65535}); }, B({0xCD, 0xFF, 0xFF})},
        {"u32 65536", [](auto& w) { w.Write(std::uint32_t{65536}); }, B({0xCE, 0x00, 0x01, 0x00, 0x00})},
        {"u32 70000", [](auto& w) { w.Write(std::uint32_t{70000}); }, B({0xCE, 0x00, 0x01, 0x11, 0x70})},
        {"u32 max", [](auto& w) { w.Write(std::uint32_t{0xFFFFFFFF}); }, B({0xCE, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"u8 200", [](auto& w) { w.Write(std::uint8_t{200}); }, B({0xCC, 0xC8})},
        {"u16 300", [](auto& w) { w.Write(std::uint16_t{300}); }, B({0xCD, 0x01, 0x2C})},
        {"i32 0", [](auto& w) { w.Write(std::int32_t{0}); }, B({0x00})},
        {"i32 127", [](auto& w) { w.Write(std::int32_t{127}); }, B({0x7F})},
        {"i32 128", [](auto& w) { w.Write(std::int32_t{128}); }, B({0xD1, 0x00, 0x80})},
        {"i32 200", [](auto& w) { w.Write(std::int32_t{200}); }, B({0xD1, 0x00, 0xC8})},
        {"i32 32767", [](auto& w) { w.Write(std::int32_t{32767}); }, B({0xD1, 0x7F, 0xFF})},
        {"i32 32768", [](auto& w) { w.Write(std::int32_t{32768}); }, B({0xD2, 0x00, 0x00, 0x80, 0x00})},
        {"i32 40000", [](auto& w) { w.Write(std::int32_t{40000}); }, B({0xD2, 0x00, 0x00, 0x9C, 0x40})},
        {"i32 -1", [](auto& w) { w.Write(std::int32_t{-1}); }, B({0xFF})},
        {"i32 -32", [](auto& w) { w.Write(std::int32_t{-32}); }, B({0xE0})},
        {"i32 -33", [](auto& w) { w.Write(std::int32_t{-33}); }, B({0xD0, 0xDF})},
        {"i32 -128", [](auto& w) { w.Write(std::int32_t{-128}); }, B({0xD0, 0x80})},
        {"i32 -129", [](auto& w) { w.Write(std::int32_t{-129}); }, B({0xD1, 0xFF, 0x7F})},
        {"i32 -32768", [](auto& w) { w.Write(std::int32_t{-32768}); }, B({0xD1, 0x80, 0x00})},
        {"i32 -32769", [](auto& w) { w.Write(std::int32_t{-32769}); }, B({0xD2, 0xFF, 0xFF, 0x7F, 0xFF})},
        {"i32 min", [](auto& w) { w.Write(std::int32_t{INT32_MIN}); }, B({0xD2, 0x80, 0x00, 0x00, 0x00})},
        {"i8 -100", [](auto& w) { w.Write(std::int8_t{-100}); }, B({0xD0, 0x9C})},
        {"i16 1000", [](auto& w) { w.Write(std::int16_t{1000}); }, B({0xD1, 0x03, 0xE8})},
        {"false", [](auto& w) { w.Write(false); }, B({0xC2})},
        {"true", [](auto& w) { w.Write(true); }, B({0xC3})},
        {"float 1", [](auto& w) { w.Write(1.0f); }, B({0xCA, 0x3F, 0x80, 0x00, 0x00})},
        {"float -2.5", [](auto& w) { w.Write(-2.5f); }, B({0xCA, 0xC0, 0x20, 0x00, 0x00})},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(Written(c.write)), Hex(c.expected)) << c.name;
}

// Up to 31 bytes the length sits in the header byte itself, 0xA0 + 31 = 0xBF. From 32 on the
// header is DA with a 16-bit length, and from 65536 on DB with a 32-bit one. No form with an 8-bit
// length is used, so 255 still takes DA 00 FF.
TEST(MsgPackWriter, StringHeadersCountUtf8BytesAtEachBoundary) {
    struct Case {
        std::size_t length;
        Bytes header;
    };
    const Case cases[] = {
        {0, B({0xA0})},
        {1, B({0xA1})},
        {31, B({0xBF})},
        {32, B({0xDA, 0x00, 0x20})},
        {64, B({0xDA, 0x00, 0x40})},
        {65, B({0xDA, 0x00, 0x41})},
        {255, B({0xDA, 0x00, 0xFF})},
        {256, B({0xDA, 0x01, 0x00})},
        {65535, B({0xDA, 0xFF, 0xFF})},
        {65536, B({0xDB, 0x00, 0x01, 0x00, 0x00})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        // Repeat appends the payload to the expected header, so a wrong length in the header and a
        // lost or doubled byte of text both fail here.
        EXPECT_EQ(Written([&](auto& w) { w.Write(std::string_view(text)); }), Repeat(c.header, c.length, 'x'))
            << c.length;
    }
}

// Arrays keep their count in four bits of the first byte and raws in five, so the short form ends
// at 15 for arrays but at 31 for raws. That is why 16 gives DC 00 10 beside B0.
TEST(MsgPackWriter, ContainerHeadersAtEachBoundary) {
    struct Case {
        std::uint32_t count;
        Bytes array;
        Bytes raw;
    };
    const Case cases[] = {
        {0, B({0x90}), B({0xA0})},
        {15, B({0x9F}), B({0xAF})},
        {16, B({0xDC, 0x00, 0x10}), B({0xB0})},
        {31, B({0xDC, 0x00, 0x1F}), B({0xBF})},
        {32, B({0xDC, 0x00, 0x20}), B({0xDA, 0x00, 0x20})},
        {65535, B({0xDC, 0xFF, 0xFF}), B({0xDA, 0xFF, 0xFF})},
        {65536, B({0xDD, 0x00, 0x01, 0x00, 0x00}), B({0xDB, 0x00, 0x01, 0x00, 0x00})},
        {0xFFFFFFFF, B({0xDD, 0xFF, 0xFF, 0xFF, 0xFF}), B({0xDB, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        // Only the header is written and no items follow, which is what makes a count of
        // 0xFFFFFFFF testable.
        EXPECT_EQ(Hex(Written([&](auto& w) { w.WriteArrayHeader(c.count); })), Hex(c.array)) << c.count;
        EXPECT_EQ(Hex(Written([&](auto& w) { w.WriteRawHeader(c.count); })), Hex(c.raw)) << c.count;
    }
}

TEST(MsgPackWriter, MultiByteTextIsCountedInBytes) {
    // "é" is two bytes, "€" three: the header counts 5.
    EXPECT_EQ(Hex(Written([](auto& w) { w.Write(std::string_view("\xC3\xA9\xE2\x82\xAC")); })),
              "A5 C3 A9 E2 82 AC");
}

TEST(MsgPackWriter, IllFormedUtf8IsWrittenWithReplacementCharacters) {
    // A lone continuation byte and an encoded surrogate (ED A0 80) each become U+FFFD, and the
    // header counts the bytes that follow it.
    EXPECT_EQ(Hex(Written([](auto& w) { w.Write(std::string_view("a\x80z")); })), "A5 61 EF BF BD 7A");
    // Three bytes go in and nine come out, hence the header A9 (0xA0 + 9) and not A3.
    EXPECT_EQ(Hex(Written([](auto& w) { w.Write(std::string_view("\xED\xA0\x80")); })),
              "A9 EF BF BD EF BF BD EF BF BD");
}

// The length has to be taken after the replacement: one bad byte among 100 grows to three, so 102
// = 0x66 bytes follow. A header of 0x64 would make a reader take the last two bytes for the next
// value.
TEST(MsgPackWriter, LongIllFormedTextKeepsHeaderEqualToPayload) {
    std::string text(100, 'y');
    text[70] = '\xFF';
    const Bytes written = Written([&](auto& w) { w.Write(std::string_view(text)); });
    ASSERT_EQ(Hex({written.begin(), written.begin() + 3}), "DA 00 66");  // 99 + 3 bytes of U+FFFD
    EXPECT_EQ(written.size(), 3u + 102u);
}

TEST(MsgPackWriter, BytesReachTheStreamOnFlushOrWhenABatchIsFull) {
    support::MemoryStream stream;
    MsgPackWriter writer(stream);
    writer.Write(std::uint32_t{1});
    // Nothing has reached the stream yet; the value waits in the writer.
    EXPECT_EQ(stream.Length(), 0);
    writer.Flush();
    EXPECT_EQ(Hex(stream.ToVector()), "01");
    // A value that overflows a batch pushes the earlier ones out in order.
    for (std::size_t i = 0; i <= MsgPackWriter::BATCH_SIZE; ++i) writer.Write(std::uint32_t{2});
    // The loop wrote BATCH_SIZE + 1 values of one byte each. A full batch went out behind the
    // flushed 01, and the last value is still held back.
    EXPECT_EQ(stream.Length(), static_cast<std::int64_t>(1 + MsgPackWriter::BATCH_SIZE));
    // The temporary string lives until the end of this statement, so the view stays valid during
    // the call but must not be used by the writer afterwards.
    writer.Write(std::string_view(std::string(5000, 's')));
    writer.Flush();
    const Bytes all = stream.ToVector();
    // Offset of the string's header: one byte 01 plus BATCH_SIZE + 1 bytes 02 come before it. The
    // length 5000 is 0x1388, which gives DA 13 88.
    const std::size_t header = 2 + MsgPackWriter::BATCH_SIZE;
    ASSERT_EQ(all.size(), header + 3 + 5000);
    EXPECT_EQ(all[header - 1], 0x02);
    EXPECT_EQ(
        Hex(Bytes(all.begin() + static_cast<long>(header), all.begin() + static_cast<long>(header) + 3)),
        "DA 13 88");
    EXPECT_EQ(all.back(), 's');
}

// The flag and the buffer may change how the text is encoded but not the result, even when the
// flag is true for text that is not ASCII or the text is too long for the buffer. The plain form
// serves as the reference.
TEST(MsgPackWriter, TheAsciiStringFormsWriteTheBytesOfThePlainForm) {
    const auto bytesOf = [](const std::function<void(MsgPackWriter&)>& write) {
        support::MemoryStream stream;
        MsgPackWriter writer(stream);
        write(writer);
        writer.Flush();
        return Hex(stream.ToVector());
    };
    // ASCII within the buffer, text that is not ASCII, text longer than the buffer, ill-formed text.
    for (const std::string& text : {std::string("raft-7"), std::string("b\xC3\xA4r"), std::string(65, 'x'),
                                    std::string("ab\xC3"), std::string()}) {
        const std::string plain = bytesOf([&](MsgPackWriter& w) { w.Write(std::string_view(text)); });
        EXPECT_EQ(bytesOf([&](MsgPackWriter& w) { w.Write(text, true); }), plain) << text;
        EXPECT_EQ(bytesOf([&](MsgPackWriter& w) { w.Write(text, false); }), plain) << text;
        // A new zeroed buffer for each text, so that nothing left from an earlier one can help or
        // spoil the result.
        std::array<std::uint8_t, 8> buffer{};
        EXPECT_EQ(bytesOf([&](MsgPackWriter& w) { w.Write(text, true, buffer); }), plain) << text;
    }
    std::array<std::uint8_t, 8> buffer{};
    // The returned bytes are dropped on purpose; what counts is the text left in the buffer.
    bytesOf([&](MsgPackWriter& w) { w.Write("hook", true, buffer); });
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 4), "hook")
        << "the caller's buffer carries the text";
}
