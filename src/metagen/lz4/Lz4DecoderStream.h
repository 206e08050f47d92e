#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "support/io/MemoryStream.h"
#include "support/io/Stream.h"

namespace metagen {

// A read-only stream of the bytes decoded from data in the LZ4 block format (token, literals,
// 2-byte match offset, match length; no frame, no checksum, no size field) taken from an input
// stream, produced in pieces of whatever size the reader asks for. One decoder is meant to serve
// many inputs through Reset: its 65 664 bytes of buffers are allocated once, in the constructor,
// and Read never allocates.
//
// Malformed or truncated data is not reported: decoding ends where the input ends, and a match
// offset reaching back past the data decoded since Reset copies whatever the history window holds
// (zeros in a new decoder, older output after a Reset). An offset of 0, which no encoder writes,
// reaches back the whole window (65 536 bytes), so a match never copies a byte it has not produced.
// Whatever the input, the decoder reads and writes only inside its own buffers and the caller's.
// Over a MemoryStream it decodes the stream's bytes in place and leaves the stream just after the
// bytes it used; the stream must not be moved or changed between reads.
class Lz4DecoderStream final : public support::Stream {
public:
    static constexpr std::int32_t DecBufLen = 65536;
    static constexpr std::int32_t DecBufMask = DecBufLen - 1;
    static constexpr std::int32_t InBufLen = 128;
    // An input limit that never runs out: the input's own end ends the data.
    static constexpr std::int64_t UNLIMITED_INPUT = std::numeric_limits<std::int64_t>::max();

    // Where the next Read resumes decoding.
    enum class DecodePhase : std::uint8_t {
        ReadToken = 0,
        ReadExLiteralLength = 1,
        CopyLiteral = 2,
        ReadOffset = 3,
        ReadExMatchLength = 4,
        CopyMatch = 5,
    };

    // A decoder without input: Read throws until Reset gives it one.
    Lz4DecoderStream();
    // A decoder reset on input (see Reset).
    explicit Lz4DecoderStream(support::Stream& input, std::int64_t inputLength = UNLIMITED_INPUT);

    Lz4DecoderStream(const Lz4DecoderStream&) = delete;
    Lz4DecoderStream& operator=(const Lz4DecoderStream&) = delete;

    // Starts decoding a new block from input's current position, taking at most inputLength bytes
    // from it (a negative limit takes none). input is not owned and must outlive its use here.
    // The history window keeps its old bytes.
    void Reset(support::Stream& input, std::int64_t inputLength = UNLIMITED_INPUT);

    // Decodes up to buffer.size() bytes into buffer and answers how many; fewer only when the input
    // has ended, 0 when nothing is left. Writes nothing outside buffer, though bytes of buffer past
    // the count answered may have been overwritten. The input's own errors propagate. Throws
    // support::InvalidOperationError when there is no input (never reset, or closed). A span cannot
    // be null or out of range, so the argument errors of a pointer-and-offset form cannot arise.
    std::size_t Read(std::span<std::uint8_t> buffer) override;

    // Drops the input; Read then throws until the next Reset.
    void Close() override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return false; }

    // Unsupported on a decoder: each throws support::NotSupportedError.
    void Write(std::span<const std::uint8_t> data) override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Length() const override;
    void SetLength(std::int64_t length) override;

private:
    // Moves the input chunk's unconsumed bytes to its front.
    void CompactInput();
    // One read from the input into the chunk's free end, within the limit; false when none came.
    bool RefillInput();
    // Makes at least `count` (1 or 2) unconsumed bytes available in the input chunk, moving what is
    // left of it to the chunk's front first; false when the input ends before that.
    bool EnsureInput(std::int32_t count);
    // The next input byte, or -1 at the end of the input.
    int TakeByte();
    // Adds input bytes to `length` until one is not 255; false when the input ends first.
    bool TakeExtraLength(std::uint64_t& length);
    // Both copy into out from `produced` on, advancing it; false when the input ended.
    bool CopyLiteral(std::span<std::uint8_t> out, std::size_t& produced);
    void CopyMatch(std::span<std::uint8_t> out, std::size_t& produced);
    // From a token on: decodes whole short sequences with fixed-size copies while the chunk holds
    // enough input and out enough room; longer ones are left to the phases.
    void DecodeQuickly(std::span<std::uint8_t> out, std::size_t& produced);
    // DecodeQuickly straight from the bytes of an in-memory input, without the chunk, taking
    // literal runs and matches of any length with wide copies.
    void DecodeInPlace(std::span<std::uint8_t> out, std::size_t& produced);
    void AppendToHistory(std::span<const std::uint8_t> decoded);

    support::Stream* _input = nullptr;
    // The same input when it is in memory: its bytes are then decoded where they are, since one
    // stream read per 128 bytes stops the quick path every few sequences.
    support::MemoryStream* _memory = nullptr;
    std::int64_t _inputLength = 0;
    // The history window (a ring of DecBufLen bytes) followed by the input chunk (InBufLen bytes).
    std::unique_ptr<std::uint8_t[]> _decodeBuffer;
    std::int32_t _decodeBufferPos = 0;
    std::int32_t _inBufPos = DecBufLen;
    std::int32_t _inBufEnd = DecBufLen;
    DecodePhase _phase = DecodePhase::ReadToken;
    // 64-bit so that no run of 255 bytes in hostile input can overflow them.
    std::uint64_t _litLen = 0;
    std::uint64_t _matLen = 0;
    std::int32_t _matDst = 0;
};

}  // namespace metagen
