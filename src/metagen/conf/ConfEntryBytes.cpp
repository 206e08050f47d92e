/*
 * Fetches an entry's stored bytes, turns them into record bytes by the entry's format and points
 * one reused reader at the result. ReadStored runs first for every format; its output is then the
 * record itself, an LZ4 payload to decode or the path of a file to read. The steps hand on spans
 * into scratch memory, so a result lasts only until that memory is reused. Input that ends early
 * mostly just yields a shorter span.
 */
#include "metagen/conf/ConfEntryBytes.h"

#include <algorithm>
#include <string>

#include "metagen/conf/ConfigsError.h"
#include "metagen/conf/LittleEndian.h"
#include "metagen/msgpack/Utf8.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/pool/TempBuffer.h"

namespace metagen {

namespace {

// Reads until `out` is full or the stream ends; answers the count read.
std::size_t ReadUpTo(support::Stream& stream, std::span<std::uint8_t> out) {
    std::size_t total = 0;
    while (total < out.size()) {
        // One Read may give fewer bytes than asked for, so the rest is requested again; a count of
        // 0 is taken as the end.
        const std::size_t got = stream.Read(out.subspan(total));
        if (got == 0) break;
        total += got;
    }
    return total;
}

// Being noreturn, it lets ReadReferencedFile end in its catch block without a return value.
[[noreturn]] void FailFile(const ConfEntry& entry, const std::string& path, const std::string& problem) {
    throw ConfigsError(entry.id, entry.stream_pos, "file \"" + path + "\" " + problem);
}

}  // namespace

// _record is declared before _reader, so the stream already exists when the reader is built on it.
ConfEntryBytes::ConfEntryBytes() : _reader(_record) {}

MsgPackDataReader& ConfEntryBytes::Open(const ConfEntry& entry, support::Stream& source) {
    std::span<const std::uint8_t> bytes = ReadStored(entry, source);
    switch (entry.format) {
        case ConfEntry::FMT_BIN:
            break;
        case ConfEntry::FMT_LZ4:
            bytes = Decompress(entry, bytes);
            break;
        case ConfEntry::FMT_FILE_REF:
            bytes = ReadReferencedFile(entry, bytes);
            break;
        // Configs::AddEntry refuses formats above MAX_FORMAT, so of the rows it loads only
        // FMT_LZ4_REF lands here.
        default:
            throw ConfigsError(
                entry.id, entry.stream_pos,
                "format " + std::to_string(entry.format) + " (FMT_LZ4_REF) cannot be resolved");
    }
    _record.Attach(bytes);
    // The reader serves every entry, so it is set back from wherever the previous record left it.
    _reader.setPos(0);
    return _reader;
}

std::span<const std::uint8_t> ConfEntryBytes::ReadStored(const ConfEntry& entry, support::Stream& source) {
    // Bounded by what the source holds, so that a size or position from a damaged table never sets
    // aside more memory than the bundle itself occupies.
    const std::int64_t available = std::max<std::int64_t>(0, source.Length() - entry.stream_pos);
    // With a source of 1000 bytes, an entry of 500 bytes at position 900 is cut to 100. A negative
    // size becomes 0.
    const auto size = static_cast<std::size_t>(std::clamp<std::int64_t>(entry.stream_size, 0, available));
    const std::span<std::uint8_t> buffer = support::TempBuffer::Get(size);
    // A position past the end also gives size 0 and returns here, so the source is never moved
    // there.
    if (size == 0) return {};
    source.SetPosition(entry.stream_pos);
    return buffer.first(ReadUpTo(source, buffer.first(size)));
}

std::span<const std::uint8_t> ConfEntryBytes::Decompress(const ConfEntry& entry,
                                                         std::span<const std::uint8_t> stored) {
    // Too short to hold the size field: the result is empty, and the record read finds no data.
    if (stored.size() < 4) return {};
    const std::uint32_t declared = ReadLittleEndian32(stored.first<4>());
    const std::span<const std::uint8_t> compressed = stored.subspan(4);
    // Ten compressed bytes can give at most 2550, so a declared 3000 is refused before any
    // decoding. The product is 64-bit because 20,000,000 compressed bytes already take it past 32
    // bits.
    const std::uint64_t reachable = LZ4_MAX_RATIO * compressed.size();
    if (declared > reachable)
        throw ConfigsError(entry.id, entry.stream_pos,
                           "LZ4 entry declares " + std::to_string(declared) +
                               " decoded bytes, more than its " + std::to_string(compressed.size()) +
                               " compressed bytes can give (at most " + std::to_string(reachable) + ")");
    if (declared > MAX_RECORD_SIZE)
        throw ConfigsError(entry.id, entry.stream_pos,
                           "LZ4 entry declares " + std::to_string(declared) +
                               " decoded bytes, more than the " + std::to_string(MAX_RECORD_SIZE) +
                               " a record may have");

    _compressed.Attach(compressed);
    _decoder.Reset(_compressed);
    std::size_t produced = 0;
    // Starting from an empty buffer with 20000 bytes declared, the room goes 8192, 16384, 20000 as
    // each part fills. A decoder that ends early leaves the loop, and the shorter result is handed
    // on.
    while (produced < declared) {
        // Room grows with what really comes out, so a declared count that lies costs nothing.
        if (produced == _decoded.size())
            _decoded.resize(std::min<std::size_t>(declared, std::max(DECODE_CHUNK, 2 * _decoded.size())));
        const std::size_t piece = std::min(DECODE_CHUNK, _decoded.size() - produced);
        const std::size_t got = _decoder.Read(std::span(_decoded).subspan(produced, piece));
        if (got == 0) break;
        produced += got;
    }
    if (produced == declared && _decoder.ReadByte() != -1)
        throw ConfigsError(
            entry.id, entry.stream_pos,
            "LZ4 entry decodes to more than the " + std::to_string(declared) + " bytes it declares");
    return std::span<const std::uint8_t>(_decoded).first(produced);
}

void ConfEntryBytes::ReleaseScratch() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // A buffer of exactly KEEP_SCRATCH_BYTES stays.
    if (_decoded.capacity() > KEEP_SCRATCH_BYTES) std::vector<std::uint8_t>().swap(_decoded);
    support::TempBuffer::ReleaseLarge(KEEP_SCRATCH_BYTES);
}

std::span<const std::uint8_t> ConfEntryBytes::ReadReferencedFile(const ConfEntry& entry,
                                                                 std::span<const std::uint8_t> stored) {
    // The path becomes a string of its own, so it does not depend on the stored bytes once the
    // file's buffer is requested.
    const std::string path =
        MsgPack::SanitizeUtf8({reinterpret_cast<const char*>(stored.data()), stored.size()});
    const auto fail = [&](const std::string& problem) { FailFile(entry, path, problem); };
    // A NUL would cut the name short and open some other file.
    if (path.find('\0') != std::string::npos) fail("has a NUL byte in its name");
    try {
        // Only regular files, sized before reading: a device or a pipe could block or never end.
        const auto file = support::OpenInputFile(path, {"record file", MAX_RECORD_SIZE});
        // The length is taken once: a file that grows afterwards is read only this far, and one
        // that shrinks gives a shorter span.
        const auto size = static_cast<std::size_t>(file->Length());
        const std::span<std::uint8_t> buffer = support::TempBuffer::Get(size);
        return buffer.first(ReadUpTo(*file, buffer.first(size)));
    } catch (const support::IoError& ioError) {
        // Rethrown as a ConfigsError so that the caller learns which entry named the file;
        // exceptions other than IoError pass through unchanged.
        FailFile(entry, path, std::string("cannot be read: ") + ioError.what());
    }
}

}  // namespace metagen
