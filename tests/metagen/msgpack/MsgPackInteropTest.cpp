// What our codec writes, msgpack-cxx reads to the same values, and the reverse for the forms both
// know (the early format: raw byte strings, no str8/bin/ext).
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include "metagen/msgpack/MsgPackReader.h"
#include "metagen/msgpack/MsgPackWriter.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::MsgPack::MsgPackReader;
using metagen::MsgPack::MsgPackWriter;
using metagen::MsgPack::TypePrefixes;
using namespace testing_bytes;

namespace {

// Pairs on both sides of the points where an integer needs another form, such as 127 and 128, -32
// and -33, or -32768 and -32769.
constexpr std::int32_t SIGNED_EDGES[] = {
    0,         1,  31,  32,  126, 127,  128,  255,  256,    32767,  32768,  65535,         65536,
    INT32_MAX, -1, -31, -32, -33, -127, -128, -129, -32767, -32768, -32769, INT32_MIN + 1, INT32_MIN,
};
// The upper values, from 0x80000000 on, do not fit in a signed 32-bit integer.
constexpr std::uint32_t UNSIGNED_EDGES[] = {0,     1,     127,        128,        255,       256,
                                            65535, 65536, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
// Serves strings, arrays and maps alike. 15 is the longest array or map with a one-byte header, 31
// the longest such raw, and 65535 the last length a 16-bit header can give.
constexpr std::uint32_t LENGTH_EDGES[] = {0, 1, 15, 16, 31, 32, 255, 256, 65535, 65536};

// What one call of `write` puts on a stream.
template <class Write>
support::MemoryStream Encoded(Write write) {
    support::MemoryStream stream;
    MsgPackWriter writer(stream);
    write(writer);
    // Hands over anything the writer may still hold, so it must come before the stream is
    // returned.
    writer.Flush();
    return stream;
}

// Decodes one object. The handle owns the memory behind it, so callers must keep the handle while
// they use the object or pointers into it.
msgpack::object_handle Unpack(const support::MemoryStream& stream) {
    const auto data = stream.Data();
    std::size_t offset = 0;
    auto handle = msgpack::unpack(reinterpret_cast<const char*>(data.data()), data.size(), offset);
    // unpack moves offset to the end of the object it decoded. An offset short of the size means
    // that our writer put out more than one value.
    EXPECT_EQ(offset, data.size()) << "msgpack-cxx left bytes unread";
    return handle;
}

// sbuffer holds char while the stream takes unsigned bytes. The bytes are copied, so the stream
// does not depend on the buffer's lifetime.
support::MemoryStream StreamOf(const msgpack::sbuffer& buffer) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return support::MemoryStream(Bytes(bytes, bytes + buffer.size()));
}

}  // namespace

TEST(MsgPackInterop, PeerReadsOurIntegersAtEveryFormBoundary) {
    for (const std::int32_t value : SIGNED_EDGES) {
        const auto stream = Encoded([&](MsgPackWriter& writer) { writer.Write(value); });
        // as throws when the decoded object is not an integer or does not fit the type asked for,
        // so a wrong kind of value fails too.
        EXPECT_EQ(Unpack(stream)->as<std::int64_t>(), value);
    }
    for (const std::uint32_t value : UNSIGNED_EDGES) {
        const auto stream = Encoded([&](MsgPackWriter& writer) { writer.Write(value); });
        EXPECT_EQ(Unpack(stream)->as<std::uint64_t>(), value);
    }
}

TEST(MsgPackInterop, PeerReadsOurFloatsBoolsAndStrings) {
    for (const float value : {0.0f, -0.0f, 1.5f, -3.25e-20f, std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::infinity()}) {
        const auto stream = Encoded([&](MsgPackWriter& writer) { writer.Write(value); });
        const auto handle = Unpack(stream);
        // The value must stay a 32-bit float on the wire; a double holding the same number would
        // not pass.
        EXPECT_EQ(handle->type, msgpack::type::FLOAT32);
        EXPECT_EQ(handle->as<float>(), value);
    }
    for (const bool value : {false, true}) {
        const auto stream = Encoded([&](MsgPackWriter& writer) { writer.Write(value); });
        EXPECT_EQ(Unpack(stream)->as<bool>(), value);
    }
    for (const std::uint32_t length : LENGTH_EDGES) {
        std::string text(length, 'k');
        // One different byte in the middle makes a shifted payload visible, which a run of equal
        // letters would hide. For length 15 it sits at index 7.
        if (length > 2) text[length / 2] = 'm';
        const auto stream = Encoded([&](MsgPackWriter& writer) { writer.Write(std::string_view(text)); });
        EXPECT_EQ(Unpack(stream)->as<std::string>(), text) << length;
    }
}

TEST(MsgPackInterop, PeerReadsOurArraysAtEveryHeaderBoundary) {
    for (const std::uint32_t count : LENGTH_EDGES) {
        const auto stream = Encoded([&](MsgPackWriter& writer) {
            writer.WriteArrayHeader(count);
            // The elements run from 0 to 199 and start over, so one-byte and two-byte integers are
            // mixed inside the array.
            for (std::uint32_t i = 0; i < count; ++i) writer.Write(static_cast<std::uint32_t>(i % 200));
        });
        const auto handle = Unpack(stream);
        ASSERT_EQ(handle->type, msgpack::type::ARRAY);
        ASSERT_EQ(handle->via.array.size, count);
        // For an empty array count - 1 would wrap around to the largest unsigned value.
        if (count) {
            // The last element is right if the ones before it took up the expected bytes. For 256
            // elements it is 255 % 200 = 55.
            EXPECT_EQ(handle->via.array.ptr[count - 1].as<std::uint32_t>(), (count - 1) % 200);
        }
    }
}

TEST(MsgPackInterop, WeReadPeerIntegersInEachOfItsForms) {
    for (const std::int32_t value : SIGNED_EDGES) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_int32(value);      // the peer's shortest choice
        packer.pack_fix_int32(value);  // always Int32
        // A fixed form is packed just when the value fits, since the cast would otherwise change
        // it. -129 is thus packed three times, as shortest, Int32 and Int16, but not as Int8.
        if (value >= INT16_MIN && value <= INT16_MAX) packer.pack_fix_int16(static_cast<std::int16_t>(value));
        if (value >= INT8_MIN && value <= INT8_MAX) packer.pack_fix_int8(static_cast<std::int8_t>(value));
        auto stream = StreamOf(buffer);
        MsgPackReader reader(stream);
        // The buffer holds the same value several times; Read returns false at its end, which ends
        // the loop.
        while (reader.Read()) {
            // Either kind is right: a positive number comes as unsigned in the shortest form and
            // as signed in the fixed ones.
            ASSERT_TRUE(reader.IsSigned() || reader.IsUnsigned()) << value;
            // 64 bits hold both the signed and the unsigned result, so the comparison does not
            // depend on which form was read.
            const std::int64_t got =
                reader.IsSigned() ? reader.ValueSigned() : std::int64_t{reader.ValueUnsigned()};
            EXPECT_EQ(got, value) << TypePrefixName(reader.Type());
        }
    }
    for (const std::uint32_t value : UNSIGNED_EDGES) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_uint32(value);
        packer.pack_fix_uint32(value);
        if (value <= UINT16_MAX) packer.pack_fix_uint16(static_cast<std::uint16_t>(value));
        if (value <= UINT8_MAX) packer.pack_fix_uint8(static_cast<std::uint8_t>(value));
        auto stream = StreamOf(buffer);
        MsgPackReader reader(stream);
        while (reader.Read()) {
            // Unlike above, a signed form would be wrong here, as the values are packed through
            // unsigned calls.
            ASSERT_TRUE(reader.IsUnsigned()) << value;
            EXPECT_EQ(reader.ValueUnsigned(), value) << TypePrefixName(reader.Type());
        }
    }
}

TEST(MsgPackInterop, WeReadPeerWideNumbersNilAndFloats) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // -5 would fit in a single byte, but the fixed call keeps the 64-bit form, which is what the
    // reader must report as its type.
    packer.pack_fix_int64(-5);
    // This is 2^40 - 1, too large for the 32-bit accessors.
    packer.pack_fix_uint64(0xFFFFFFFFFFull);
    packer.pack_nil();
    packer.pack_double(0.1);
    packer.pack_float(0.1f);
    auto stream = StreamOf(buffer);
    MsgPackReader reader(stream);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Type(), TypePrefixes::Int64);
    EXPECT_EQ(reader.ValueSigned64(), -5);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Type(), TypePrefixes::UInt64);
    EXPECT_EQ(reader.ValueUnsigned64(), 0xFFFFFFFFFFull);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Type(), TypePrefixes::Nil);
    ASSERT_TRUE(reader.Read());
    // 0.1 and 0.1f are different numbers once widened, so a double passed through float precision
    // would fail here.
    EXPECT_EQ(reader.ValueDouble(), 0.1);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.ValueFloat(), 0.1f);
}

TEST(MsgPackInterop, WeReadPeerRawsArraysAndMapsAtEveryHeaderBoundary) {
    for (const std::uint32_t length : LENGTH_EDGES) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        const std::string text(length, 'r');
        // Writes the early raw header. The packer's newer string call would choose str8 for
        // lengths from 32 to 255, a form this codec does not know.
        packer.pack_v4raw(length);
        packer.pack_v4raw_body(text.data(), length);
        packer.pack_array(length);
        for (std::uint32_t i = 0; i < length; ++i) packer.pack_uint32(i);
        // The header counts pairs, so the reader has to deliver twice as many values after it.
        packer.pack_map(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            packer.pack_uint32(i);
            packer.pack_true();
        }
        auto stream = StreamOf(buffer);
        MsgPackReader reader(stream);
        ASSERT_TRUE(reader.Read());
        ASSERT_TRUE(reader.IsRaw()) << length;
        // Takes the payload off the stream. It has to happen before the next Read, which expects
        // the array header there.
        EXPECT_EQ(reader.ReadRawString(), text);
        ASSERT_TRUE(reader.Read());
        ASSERT_TRUE(reader.IsArray()) << length;
        ASSERT_EQ(reader.Length(), length);
        for (std::uint32_t i = 0; i < length; ++i) {
            ASSERT_TRUE(reader.Read());
            ASSERT_EQ(reader.ValueUnsigned(), i);
        }
        ASSERT_TRUE(reader.Read());
        ASSERT_TRUE(reader.IsMap()) << length;
        // Length gives pairs as well, so the loop below reads a key and a value per step.
        ASSERT_EQ(reader.Length(), length);
        for (std::uint32_t i = 0; i < length; ++i) {
            ASSERT_TRUE(reader.Read());
            ASSERT_EQ(reader.ValueUnsigned(), i);
            ASSERT_TRUE(reader.Read());
            ASSERT_TRUE(reader.ValueBoolean());
        }
        // Nothing may be left over: a payload or count taken wrongly at one of these lengths would
        // leave bytes behind or fail earlier.
        EXPECT_FALSE(reader.Read());
    }
}
