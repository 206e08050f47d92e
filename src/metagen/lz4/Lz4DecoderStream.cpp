#include "metagen/lz4/Lz4DecoderStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "metagen/lz4/CopyInPieces.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"

namespace metagen {
namespace {

constexpr std::uint64_t MIN_MATCH = 4;
// A 4-bit length field of 15 announces extra length bytes.
constexpr std::uint64_t EXTENDED_LENGTH = 15;
constexpr std::size_t BUFFER_SIZE = Lz4DecoderStream::DecBufLen + Lz4DecoderStream::InBufLen;
// The quick path copies a fixed 16 bytes of literals and 24 bytes of match, whatever the lengths
// (at most 14 and 18 there), so it needs this much input in the chunk and room in the output.
constexpr std::size_t QUICK_LITERAL_COPY = 16;
constexpr std::size_t QUICK_MATCH_COPY = 24;
constexpr std::int32_t QUICK_INPUT = 1 + QUICK_LITERAL_COPY + 2;
constexpr std::size_t QUICK_ROOM = 14 + QUICK_MATCH_COPY + QUICK_LITERAL_COPY;

// The first 8 bytes of a match whose offset is below 16 ("to - offset" being its source): the
// pattern is widened so that from then on the source lies at least 8 bytes behind, and 8-byte
// copies, each reading only bytes already written, finish the QUICK_MATCH_COPY bytes. The result is
// that of copying byte by byte. For offsets below 8 the first 4 bytes go one by one, and the source
// then steps so that the next 4 bytes continue the period (the tables say by how much).
[[gnu::always_inline]] inline void CopyOverlapping(std::uint8_t* to, std::size_t offset) {
    static constexpr std::size_t STEP_AFTER_FOUR[8] = {0, 1, 2, 1, 0, 4, 4, 4};
    static constexpr std::ptrdiff_t STEP_AFTER_EIGHT[8] = {0, 0, 0, 1, 4, -1, -2, -3};
    const std::uint8_t* from = to - offset;
    if (offset < 8) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = from[3];
        from += STEP_AFTER_FOUR[offset];
        std::memcpy(to + 4, from, 4);
        from += STEP_AFTER_EIGHT[offset];
    } else {
        std::memcpy(to, from, 8);
        from += 8;
    }
    for (std::size_t done = 8; done < QUICK_MATCH_COPY; done += 8) std::memcpy(to + done, from + done - 8, 8);
}

[[noreturn]] void ThrowUnsupported(const char* operation) {
    throw support::NotSupportedError(std::string("Lz4DecoderStream does not support ") + operation);
}

}  // namespace

Lz4DecoderStream::Lz4DecoderStream() : _decodeBuffer(std::make_unique<std::uint8_t[]>(BUFFER_SIZE)) {}

Lz4DecoderStream::Lz4DecoderStream(support::Stream& input, std::int64_t inputLength) : Lz4DecoderStream() {
    Reset(input, inputLength);
}

void Lz4DecoderStream::Reset(support::Stream& input, std::int64_t inputLength) {
    _input = &input;
    _memory = dynamic_cast<support::MemoryStream*>(&input);
    _inputLength = std::max<std::int64_t>(inputLength, 0);
    _inBufPos = DecBufLen;
    _inBufEnd = DecBufLen;
    _decodeBufferPos = 0;
    _phase = DecodePhase::ReadToken;
    _litLen = 0;
    _matLen = 0;
    _matDst = 0;
}

void Lz4DecoderStream::Close() {
    _input = nullptr;
    _memory = nullptr;
}

void Lz4DecoderStream::CompactInput() {
    const std::int32_t available = _inBufEnd - _inBufPos;
    std::memmove(_decodeBuffer.get() + DecBufLen, _decodeBuffer.get() + _inBufPos,
                 static_cast<std::size_t>(available));
    _inBufPos = DecBufLen;
    _inBufEnd = DecBufLen + available;
}

bool Lz4DecoderStream::RefillInput() {
    const std::int64_t room = std::min<std::int64_t>(DecBufLen + InBufLen - _inBufEnd, _inputLength);
    if (room <= 0) {
        return false;
    }
    const std::size_t got = _input->Read({_decodeBuffer.get() + _inBufEnd, static_cast<std::size_t>(room)});
    _inputLength -= static_cast<std::int64_t>(got);
    _inBufEnd += static_cast<std::int32_t>(got);
    return got > 0;
}

bool Lz4DecoderStream::EnsureInput(std::int32_t count) {
    if (_inBufEnd - _inBufPos >= count) {
        return true;
    }
    // A byte left over from the last chunk (half of a match offset) moves in front of the new one.
    CompactInput();
    while (_inBufEnd - _inBufPos < count) {
        if (!RefillInput()) {
            return false;
        }
    }
    return true;
}

int Lz4DecoderStream::TakeByte() {
    if (_inBufPos == _inBufEnd && !EnsureInput(1)) {
        return -1;
    }
    return _decodeBuffer[static_cast<std::size_t>(_inBufPos++)];
}

bool Lz4DecoderStream::TakeExtraLength(std::uint64_t& length) {
    for (;;) {
        const int value = TakeByte();
        if (value < 0) {
            return false;
        }
        length += static_cast<std::uint64_t>(value);
        if (value != 255) {
            return true;
        }
    }
}

bool Lz4DecoderStream::CopyLiteral(std::span<std::uint8_t> out, std::size_t& produced) {
    while (_litLen > 0 && produced < out.size()) {
        const std::uint64_t want = std::min<std::uint64_t>(_litLen, out.size() - produced);
        const auto available = static_cast<std::uint64_t>(_inBufEnd - _inBufPos);
        if (available > 0) {
            const auto count = static_cast<std::size_t>(std::min(want, available));
            std::memcpy(out.data() + produced, _decodeBuffer.get() + _inBufPos, count);
            _inBufPos += static_cast<std::int32_t>(count);
            produced += count;
            _litLen -= count;
        } else if (want >= static_cast<std::uint64_t>(InBufLen)) {
            // A long run goes straight from the input to the caller, without passing the chunk.
            const auto limit = static_cast<std::size_t>(
                std::min<std::uint64_t>(want, static_cast<std::uint64_t>(_inputLength)));
            if (limit == 0) {
                return false;
            }
            const std::size_t got = _input->Read(out.subspan(produced, limit));
            if (got == 0) {
                return false;
            }
            _inputLength -= static_cast<std::int64_t>(got);
            produced += got;
            _litLen -= got;
        } else if (!EnsureInput(1)) {
            return false;
        }
    }
    return true;
}

void Lz4DecoderStream::CopyMatch(std::span<std::uint8_t> out, std::size_t& produced) {
    const std::size_t distance =
        _matDst == 0 ? static_cast<std::size_t>(DecBufLen) : static_cast<std::size_t>(_matDst);
    // Once the source lies in this call's output, every byte from `periodStart` on repeats with
    // the match's period, so each copy may take all of them: the copied length doubles each time
    // and no single memcpy overlaps itself, yet the result equals a byte-by-byte copy.
    bool sourceInOutput = false;
    std::size_t periodStart = 0;
    while (_matLen > 0 && produced < out.size()) {
        const std::uint64_t want = std::min<std::uint64_t>(_matLen, out.size() - produced);
        std::size_t count = 0;
        if (distance > produced) {
            const std::size_t back = distance - produced;
            const std::size_t ring =
                (static_cast<std::size_t>(_decodeBufferPos) + DecBufLen - back) & DecBufMask;
            count = static_cast<std::size_t>(
                std::min<std::uint64_t>(want, std::min(back, static_cast<std::size_t>(DecBufLen) - ring)));
            CopyInPieces(out.data() + produced, _decodeBuffer.get() + ring, count);
        } else {
            if (!sourceInOutput) {
                sourceInOutput = true;
                periodStart = produced - distance;
            }
            count = static_cast<std::size_t>(std::min<std::uint64_t>(want, produced - periodStart));
            CopyInPieces(out.data() + produced, out.data() + periodStart, count);
        }
        produced += count;
        _matLen -= count;
    }
}

void Lz4DecoderStream::DecodeInPlace(std::span<std::uint8_t> out, std::size_t& produced) {
    // The chunk's unconsumed bytes are the last ones read from the stream: given back, so that
    // decoding goes on from the stream's own bytes.
    const auto unread = static_cast<std::int64_t>(_inBufEnd - _inBufPos);
    const std::span<const std::uint8_t> bytes = _memory->Data();
    const std::int64_t position = _memory->Position() - unread;
    if (position < 0 || static_cast<std::uint64_t>(position) > bytes.size()) return;
    _inputLength += unread;
    _inBufPos = _inBufEnd = DecBufLen;
    const std::uint8_t* const start = bytes.data() + position;
    const std::uint8_t* const end =
        start + std::min<std::uint64_t>(bytes.size() - static_cast<std::uint64_t>(position),
                                        static_cast<std::uint64_t>(_inputLength));
    const std::uint8_t* in = start;
    // Each sequence is committed whole; one the quick loop cannot take is left, from its token,
    // to the phases. Bytes of `out` past `produced` may be overwritten on the way.
    for (;;) {
        if (end - in < QUICK_INPUT || out.size() - produced < QUICK_ROOM) break;
        const std::uint8_t* at = in;
        const std::uint8_t token = *at++;
        std::size_t literals = token >> 4;
        std::size_t match = (token & 15u) + MIN_MATCH;
        if (literals == EXTENDED_LENGTH) {
            std::uint8_t extra = 255;
            while (extra == 255 && at < end) literals += extra = *at++;
            if (extra == 255) break;
        }
        if (static_cast<std::size_t>(end - at) < literals + QUICK_LITERAL_COPY + 2 ||
            out.size() - produced < literals + QUICK_ROOM)
            break;
        std::uint8_t* to = out.data() + produced;
        if (literals <= QUICK_LITERAL_COPY) {
            std::memcpy(to, at, QUICK_LITERAL_COPY);
        } else {
            CopyInPieces(to, at, literals);
        }
        at += literals;
        to += literals;
        const std::size_t offset = at[0] | static_cast<std::size_t>(at[1]) << 8;
        at += 2;
        if (match == EXTENDED_LENGTH + MIN_MATCH) {
            std::uint8_t extra = 255;
            while (extra == 255 && at < end) match += extra = *at++;
            if (extra == 255) break;
        }
        const std::size_t before = produced + literals;
        if (offset == 0 || offset > before || out.size() - before < match + QUICK_MATCH_COPY) break;
        const std::uint8_t* from = to - offset;
        if (offset >= QUICK_LITERAL_COPY) {
            for (std::size_t done = 0; done < match; done += QUICK_LITERAL_COPY)
                std::memcpy(to + done, from + done, QUICK_LITERAL_COPY);
        } else {
            CopyOverlapping(to, offset);
            // The bytes from to - offset on repeat with the period offset: each copy takes a whole
            // number of periods from what is written, so the copied length about doubles each time.
            for (std::size_t done = QUICK_MATCH_COPY; done < match;) {
                const std::size_t periods = (done + offset) / offset * offset;
                const std::size_t count = std::min(periods, match - done);
                CopyInPieces(to + done, to + done - periods, count);
                done += count;
            }
        }
        produced = before + match;
        in = at;
    }
    const auto consumed = static_cast<std::int64_t>(in - start);
    _memory->SetPosition(position + consumed);
    _inputLength -= consumed;
}

void Lz4DecoderStream::DecodeQuickly(std::span<std::uint8_t> out, std::size_t& produced) {
    if (_memory) DecodeInPlace(out, produced);
    for (;;) {
        if (_inBufEnd - _inBufPos < QUICK_INPUT) {
            CompactInput();
            RefillInput();
            if (_inBufEnd - _inBufPos < QUICK_INPUT) {
                return;
            }
        }
        if (out.size() - produced < QUICK_ROOM) {
            return;
        }
        const std::uint8_t* in = _decodeBuffer.get() + _inBufPos;
        const std::uint8_t token = in[0];
        const std::size_t literals = token >> 4;
        const std::size_t match = (token & 15u) + MIN_MATCH;
        if (literals == EXTENDED_LENGTH || match == EXTENDED_LENGTH + MIN_MATCH) {
            return;
        }
        // Bytes copied past the literals are garbage until the match overwrites them.
        std::memcpy(out.data() + produced, in + 1, QUICK_LITERAL_COPY);
        produced += literals;
        const std::int32_t offset = in[1 + literals] | in[2 + literals] << 8;
        _inBufPos += static_cast<std::int32_t>(3 + literals);
        if (offset >= static_cast<std::int32_t>(QUICK_LITERAL_COPY) &&
            static_cast<std::size_t>(offset) <= produced) {
            // 16 bytes back or more, the first copy cannot overlap itself, nor the second one.
            std::uint8_t* to = out.data() + produced;
            const std::uint8_t* from = to - offset;
            std::memcpy(to, from, QUICK_LITERAL_COPY);
            std::memcpy(to + QUICK_LITERAL_COPY, from + QUICK_LITERAL_COPY,
                        QUICK_MATCH_COPY - QUICK_LITERAL_COPY);
            produced += match;
        } else if (offset > 0 && static_cast<std::size_t>(offset) <= produced) {
            CopyOverlapping(out.data() + produced, static_cast<std::size_t>(offset));
            produced += match;
        } else {
            _matLen = match;
            _matDst = offset;
            CopyMatch(out, produced);
        }
    }
}

void Lz4DecoderStream::AppendToHistory(std::span<const std::uint8_t> decoded) {
    if (decoded.empty()) {
        return;
    }
    constexpr auto window = static_cast<std::size_t>(DecBufLen);
    if (decoded.size() >= window) {
        CopyInPieces(_decodeBuffer.get(), decoded.data() + decoded.size() - window, window);
        _decodeBufferPos = 0;
        return;
    }
    const auto position = static_cast<std::size_t>(_decodeBufferPos);
    const std::size_t first = std::min(decoded.size(), window - position);
    CopyInPieces(_decodeBuffer.get() + position, decoded.data(), first);
    CopyInPieces(_decodeBuffer.get(), decoded.data() + first, decoded.size() - first);
    _decodeBufferPos = static_cast<std::int32_t>((position + decoded.size()) & DecBufMask);
}

std::size_t Lz4DecoderStream::Read(std::span<std::uint8_t> buffer) {
    if (_input == nullptr) {
        throw support::InvalidOperationError(
            "Lz4DecoderStream has no input: Read before Reset or after Close");
    }
    std::size_t produced = 0;
    bool inputLeft = true;
    while (inputLeft && produced < buffer.size()) {
        switch (_phase) {
            case DecodePhase::ReadToken: {
                DecodeQuickly(buffer, produced);
                const int token = TakeByte();
                if (token < 0) {
                    inputLeft = false;
                    break;
                }
                _litLen = static_cast<std::uint64_t>(token) >> 4;
                _matLen = (static_cast<std::uint64_t>(token) & 15u) + MIN_MATCH;
                _phase = _litLen == 0                 ? DecodePhase::ReadOffset
                         : _litLen == EXTENDED_LENGTH ? DecodePhase::ReadExLiteralLength
                                                      : DecodePhase::CopyLiteral;
                break;
            }
            case DecodePhase::ReadExLiteralLength:
                inputLeft = TakeExtraLength(_litLen);
                if (inputLeft) {
                    _phase = DecodePhase::CopyLiteral;
                }
                break;
            case DecodePhase::CopyLiteral:
                inputLeft = CopyLiteral(buffer, produced);
                if (_litLen == 0) {
                    _phase = DecodePhase::ReadOffset;
                }
                break;
            case DecodePhase::ReadOffset:
                inputLeft = EnsureInput(2);
                if (inputLeft) {
                    const auto at = static_cast<std::size_t>(_inBufPos);
                    _matDst = _decodeBuffer[at] | _decodeBuffer[at + 1] << 8;
                    _inBufPos += 2;
                    _phase = _matLen == EXTENDED_LENGTH + MIN_MATCH ? DecodePhase::ReadExMatchLength
                                                                    : DecodePhase::CopyMatch;
                }
                break;
            case DecodePhase::ReadExMatchLength:
                inputLeft = TakeExtraLength(_matLen);
                if (inputLeft) {
                    _phase = DecodePhase::CopyMatch;
                }
                break;
            case DecodePhase::CopyMatch:
                CopyMatch(buffer, produced);
                if (_matLen == 0) {
                    _phase = DecodePhase::ReadToken;
                }
                break;
        }
    }
    AppendToHistory(buffer.first(produced));
    return produced;
}

void Lz4DecoderStream::Write(std::span<const std::uint8_t>) {
    ThrowUnsupported("Write");
}

std::int64_t Lz4DecoderStream::Position() const {
    ThrowUnsupported("Position");
}

void Lz4DecoderStream::SetPosition(std::int64_t) {
    ThrowUnsupported("SetPosition");
}

std::int64_t Lz4DecoderStream::Length() const {
    ThrowUnsupported("Length");
}

void Lz4DecoderStream::SetLength(std::int64_t) {
    ThrowUnsupported("SetLength");
}

}  // namespace metagen
