/*
 * Checks copying between streams, replacing a memory stream's content and recognising a full disk.
 * Copying has a generic form that goes through a buffer and shorter paths for memory streams, so
 * the tests steer each call by the types and abilities of its streams. ChunkedSource supplies
 * awkward sources with short reads, no seeking or a wrong length, and GuardedMemory shows writes
 * that leave the destination. Results are compared byte for byte, along with the positions left
 * behind.
 */
#include "support/io/StreamExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <numeric>
#include <vector>

#include "support/io/IoErrors.h"

namespace support {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Neighbouring bytes differ and the values repeat only after 256 (1, 8, 15 and so on, cut to eight
// bits), so a shifted or repeated chunk shows up in a comparison.
Bytes Pattern(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// A readable stream over bytes that answers at most chunk bytes a read, records the largest buffer it
// was offered, and can hide its seeking or report a length other than its real one.
class ChunkedSource final : public Stream {
public:
    // A negative reportedLength stands for the real size; any other value is reported as given,
    // even if it is wrong.
    ChunkedSource(Bytes bytes, std::size_t chunk, bool seekable, std::int64_t reportedLength = -1)
        : _bytes(std::move(bytes)),
          _chunk(chunk),
          _seekable(seekable),
          _reportedLength(reportedLength < 0 ? static_cast<std::int64_t>(_bytes.size()) : reportedLength) {}

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return _seekable; }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // Taken before the count is cut down, so it shows the buffer the copy offered and not how
        // much it received.
        largestBuffer = std::max(largestBuffer, buffer.size());
        // The position must stay within the bytes, since the subtraction is unsigned. At the end
        // the count is 0, which tells the reader to stop.
        const std::size_t count = std::min({buffer.size(), _chunk, _bytes.size() - _position});
        std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_position), count, buffer.begin());
        _position += count;
        return count;
    }
    void Write(std::span<const std::uint8_t>) override { throw NotSupportedError("read-only"); }
    std::int64_t Position() const override { return Seekable(static_cast<std::int64_t>(_position)); }
    void SetPosition(std::int64_t position) override {
        _position = static_cast<std::size_t>(Seekable(position));
    }
    std::int64_t Length() const override { return Seekable(_reportedLength); }
    void SetLength(std::int64_t) override { throw NotSupportedError("fixed length"); }

    std::size_t largestBuffer = 0;

private:
    // Passes the value through if seeking is allowed and throws otherwise. Position, SetPosition
    // and Length all go through it, so code that asks an unseekable source for its length fails
    // loudly.
    std::int64_t Seekable(std::int64_t value) const {
        if (!_seekable) throw NotSupportedError("no seeking");
        return value;
    }

    Bytes _bytes;
    std::size_t _chunk;
    bool _seekable;
    // Must stay declared after _bytes: members are initialised in declaration order, and the
    // default is read from _bytes.size().
    std::int64_t _reportedLength;
    std::size_t _position = 0;
};

// Destination memory with canary bytes on both sides, to show that nothing is written outside it.
struct GuardedMemory {
    static constexpr std::uint8_t CANARY = 0xCD;
    static constexpr std::size_t GUARD = 16;

    // A capacity of 30 allocates 62 bytes, all holding the canary value; Inside hands out the
    // middle 30.
    explicit GuardedMemory(std::size_t capacity) : memory(capacity + 2 * GUARD, CANARY) {}
    std::span<std::uint8_t> Inside() { return std::span(memory).subspan(GUARD, memory.size() - 2 * GUARD); }
    bool GuardsIntact() const {
        const auto isCanary = [](std::uint8_t b) { return b == CANARY; };
        return std::all_of(memory.begin(), memory.begin() + GUARD, isCanary) &&
               std::all_of(memory.end() - GUARD, memory.end(), isCanary);
    }

    Bytes memory;
};

TEST(StreamExtensions, GenericCopyUsesOneBufferSizedToWhatIsLeft) {
    struct Case {
        std::size_t size;
        bool seekable;
        std::size_t expectedBuffer;
    };
    // The buffer is as large as what is left, but at least 1 and at most 8192. An empty source
    // still needs one byte, as a read into an empty buffer could not tell the end; an unseekable
    // one gets the full size because its length is unknown.
    const Case cases[] = {
        {0, true, 1}, {100, true, 100}, {8192, true, 8192}, {20000, true, 8192}, {100, false, 8192},
    };
    for (const Case& c : cases) {
        const Bytes data = Pattern(c.size);
        // At most 3000 bytes come per read, so the larger sizes need several reads and a short
        // read must not end the copy.
        ChunkedSource source(data, 3000, c.seekable);
        MemoryStream sink;
        // The cast hides that the sink is a memory stream and so selects the generic form.
        EXPECT_EQ(Extensions::CopyToEx(source, static_cast<Stream&>(sink)),
                  static_cast<std::int64_t>(c.size));
        EXPECT_EQ(sink.ToVector(), data) << c.size;
        EXPECT_EQ(source.largestBuffer, c.expectedBuffer) << c.size << (c.seekable ? " seekable" : "");
    }
}

TEST(StreamExtensions, GenericCopyReadsPastALengthThatUndercounts) {
    const Bytes data = Pattern(50);
    // The source claims 4 bytes but holds 50. The length may size the buffer, but only a read of 0
    // may end the loop.
    ChunkedSource source(data, 7, true, 4);
    MemoryStream sink;
    EXPECT_EQ(Extensions::CopyToEx(source, static_cast<Stream&>(sink)), 50);
    EXPECT_EQ(sink.ToVector(), data);
}

TEST(StreamExtensions, MemorySourceIsWrittenFromItsPositionInOneWrite) {
    const Bytes data = Pattern(40);
    MemoryStream source(data);
    source.SetPosition(10);
    // Exactly the 30 bytes after position 10 fit; copying from the start of the source would not.
    GuardedMemory guarded(30);
    MemoryStream destination(guarded.Inside(), 0);

    EXPECT_EQ(Extensions::CopyToEx(source, destination), 30);
    EXPECT_EQ(destination.ToVector(), Bytes(data.begin() + 10, data.end()));
    EXPECT_EQ(source.Position(), 40);
    EXPECT_TRUE(guarded.GuardsIntact());
    // The first copy left the source at its end, so a second one finds nothing and does not touch
    // the full destination.
    EXPECT_EQ(Extensions::CopyToEx(source, destination), 0);
}

TEST(StreamExtensions, MemoryDestinationIsFilledStraightFromASeekableSource) {
    const Bytes data = Pattern(1000);
    ChunkedSource source(data, 77, true);
    source.SetPosition(100);
    MemoryStream destination(Bytes{9, 9, 9});
    // Writing starts at 2, so the first two nines stay and the third is overwritten; the copy ends
    // at 2 + 900 = 902.
    destination.SetPosition(2);

    EXPECT_EQ(Extensions::CopyToEx(source, destination), 900);
    Bytes expected{9, 9};
    expected.insert(expected.end(), data.begin() + 100, data.end());
    EXPECT_EQ(destination.ToVector(), expected);
    EXPECT_EQ(destination.Position(), 902);
}

TEST(StreamExtensions, MemoryDestinationStaysInsideItsAttachedMemory) {
    const Bytes data = Pattern(64);
    GuardedMemory guarded(64);
    MemoryStream destination(guarded.Inside(), 0);
    ChunkedSource source(data, 10, true);
    EXPECT_EQ(Extensions::CopyToEx(source, destination), 64);
    EXPECT_EQ(destination.ToVector(), data);
    EXPECT_TRUE(guarded.GuardsIntact());

    // One byte short of the 64 needed.
    GuardedMemory small(63);
    MemoryStream tooSmall(small.Inside(), 0);
    ChunkedSource again(data, 10, true);
    EXPECT_THROW(Extensions::CopyToEx(again, tooSmall), NotSupportedError);
    // The refusal comes before the first read, so the source has lost nothing and can be copied
    // elsewhere.
    EXPECT_EQ(again.Position(), 0);
    EXPECT_TRUE(small.GuardsIntact());
}

TEST(StreamExtensions, MemoryDestinationIsCutBackWhenTheSourceEndsEarly) {
    const Bytes data = Pattern(10);
    // The source reports 25 bytes and delivers 10. Starting at 1, the destination must end at 11,
    // not at the 26 that the reported length would need.
    ChunkedSource source(data, 4, true, 25);
    MemoryStream destination(Bytes{1, 2, 3});
    destination.SetPosition(1);
    EXPECT_EQ(Extensions::CopyToEx(source, destination), 10);
    EXPECT_EQ(destination.Length(), 11);
    EXPECT_EQ(destination.Position(), 11);

    // Shorter than the destination was: its old length and bytes past the copy stay.
    MemoryStream longer(Bytes(20, 5));
    // Here 8 bytes are reported and 3 arrive, all within the 20 already held, so there is no
    // growth to take back.
    ChunkedSource shortSource(Pattern(3), 4, true, 8);
    EXPECT_EQ(Extensions::CopyToEx(shortSource, longer), 3);
    EXPECT_EQ(longer.Length(), 20);
    EXPECT_EQ(longer.ToVector()[3], 5);
}

TEST(StreamExtensions, MemoryDestinationTakesTheGenericFormForUnseekableSources) {
    const Bytes data = Pattern(9000);
    ChunkedSource source(data, 5000, false);
    MemoryStream destination;
    EXPECT_EQ(Extensions::CopyToEx(source, destination), 9000);
    EXPECT_EQ(destination.ToVector(), data);
    // Without a length no room can be set aside in advance, so the data passes through the buffer
    // at its full size.
    EXPECT_EQ(source.largestBuffer, Extensions::COPY_BUFFER_SIZE);
}

TEST(StreamExtensions, ReadOnlyMemoryDestinationIsRefused) {
    const Bytes held(8, 0);
    MemoryStream destination{std::span<const std::uint8_t>(held)};
    ChunkedSource source(Pattern(4), 4, true);
    EXPECT_THROW(Extensions::CopyToEx(source, destination), NotSupportedError);
    EXPECT_EQ(held, Bytes(8, 0));
}

TEST(StreamExtensions, SetDataReplacesTheContent) {
    MemoryStream stream(Pattern(100));
    stream.SetPosition(50);
    const Bytes bytes{1, 2, 3, 4, 5};
    // Takes three bytes from offset 1. The 100 old bytes are gone, and the position goes from 50
    // back to 0, ready for reading.
    Extensions::SetData(stream, bytes, 1, 3);
    EXPECT_EQ(stream.ToVector(), (Bytes{2, 3, 4}));
    EXPECT_EQ(stream.Position(), 0);
    // An offset equal to the size is valid as long as the count is 0; it empties the stream.
    Extensions::SetData(stream, bytes, 5, 0);
    EXPECT_EQ(stream.Length(), 0);

    // 6 is past the five bytes even with nothing to take, and 2 + 4 runs one over. 1 + SIZE_MAX
    // wraps to 0, so a test of the plain sum would let it through; the count has to be compared
    // with what remains after the offset.
    for (auto [offset, count] : {std::pair<std::size_t, std::size_t>{6, 0}, {2, 4}, {1, SIZE_MAX}})
        EXPECT_THROW(Extensions::SetData(stream, bytes, offset, count), std::out_of_range)
            << offset << " " << count;
}

TEST(StreamExtensions, SetDataKeepsAnAttachedStreamInItsMemory) {
    GuardedMemory guarded(4);
    MemoryStream stream(guarded.Inside(), 0);
    Extensions::SetData(stream, Bytes{7, 8, 9, 10}, 0, 4);
    EXPECT_EQ(stream.ToVector(), (Bytes{7, 8, 9, 10}));
    // The same address as before: the content was replaced in the attached memory and not moved to
    // a new block.
    EXPECT_EQ(stream.Data().data(), guarded.Inside().data());
    EXPECT_THROW(Extensions::SetData(stream, Pattern(5), 0, 5), NotSupportedError);
    EXPECT_TRUE(guarded.GuardsIntact());
}

TEST(StreamExtensions, StorageFullIsReadFromTheLowSixteenBits) {
    struct Case {
        std::uint32_t code;
        bool full;
    };
    // The upper half is ignored: 0x12340027 counts because of its 0x0027, while 0x00700000 has the
    // 0x70 in the wrong half. The whole lower half must match, so 0x0170 does not count.
    const Case cases[] = {{0x80070070u, true},  {0x80070027u, true},  {0x70u, true},
                          {0x12340027u, true},  {0x8007001Fu, false}, {0x80070170u, false},
                          {0x00700000u, false}, {0u, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::IsStorageFullException(IoError("x", c.code)), c.full) << c.code;
    EXPECT_TRUE(Extensions::IsStorageFullException(IoError::FromErrno("write", ENOSPC)));
    // The wording of a message does not matter; an exception that carries no code is not
    // recognised.
    EXPECT_FALSE(Extensions::IsStorageFullException(std::runtime_error("disk full")));
}

TEST(StreamExtensions, SimulatedStorageFull) {
    try {
        Extensions::SimulateStorageFullException();
        FAIL() << "nothing thrown";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "Pretending that storage is full!");
        EXPECT_EQ(error.Code(), 0x80070070u);
        // The simulated error passes the same test as a real one, so handlers of a full disk can
        // be tried with it.
        EXPECT_TRUE(Extensions::IsStorageFullException(error));
    }
}

}  // namespace
}  // namespace support
