#include "metagen/conf/Configs.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

#include "metagen/conf/LittleEndian.h"
#include "metagen/hash/AsciiBytes.h"
#include "metagen/hash/Crc32.h"
#include "metagen/hash/Hash.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/meta/sync/MetaSyncContext.h"
#include "support/log/Log.h"
#include "support/text/Utf8.h"

namespace metagen {

namespace {

// The fewest bytes one entry row can take: a fixarray header and six one-byte items. Bounds the
// room set aside for a table whose declared count comes off the input.
constexpr std::int64_t MIN_ROW_BYTES = 7;
// The items of an entry row that are read; any after them are skipped.
constexpr std::size_t ROW_ITEMS = 6;

}  // namespace

bool Configs::Load(std::unique_ptr<support::Stream> source) {
    if (!source) throw std::invalid_argument("Configs::Load: no stream");
    Clear();
    _source = std::move(source);
    _source->SetPosition(0);

    std::array<std::uint8_t, HEADER_BYTES> header{};
    try {
        _source->ReadExactly(header);
    } catch (const std::exception& error) {
        return Check(false, std::string("Header read error: ") + error.what());
    }
    const std::span<const std::uint8_t, HEADER_BYTES> fields(header);
    _header = {fields[0], ReadLittleEndian32(fields.subspan<1, 4>()),
               ReadLittleEndian32(fields.subspan<5, 4>())};
    support::Log::Info("Configs format: " + std::to_string(_header.format) +
                       ", version: " + std::to_string(_header.version) +
                       ", header size:" + std::to_string(_header.headerSize));
    if (_header.format != BIN_REGULAR) return Check(false, "Unknown format");

    MsgPackDataReader table(*_source);
    std::int32_t count = 0;
    if (table.BeginContainer() != MetaIoError::NONE || table.GetContainerSize(count) != MetaIoError::NONE)
        return Check(false, "");
    support::Log::Info("Loading configs: " + std::to_string(count));

    const std::int64_t rowsThatFit = (_source->Length() - _source->Position()) / MIN_ROW_BYTES;
    _data.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(rowsThatFit, 0, count)));
    // The rows are read first and indexed after, which lets the index fill without waiting on a
    // cache miss per id. The outcome is that of checking each row as it is read: a duplicate comes
    // from a row before the one where reading failed or threw, so it is the first failure, and the
    // table is cut in front of it.
    std::optional<std::string> failure;
    std::optional<std::uint32_t> unkeptFormat;
    std::exception_ptr thrown;
    try {
        ReadEntries(table, count, failure, unkeptFormat);
    } catch (...) {
        thrown = std::current_exception();
    }
    const std::size_t kept = _index.Fill(_data);
    if (kept < _data.size()) {
        failure = DuplicateText(_data[kept]);
        thrown = nullptr;
        // The stats count the rows read up to the repeated one, which is counted as unkept.
        for (std::size_t cut = kept + 1; cut < _data.size(); ++cut) CountFormat(_data[cut].format, -1);
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(kept), _data.end());
        unkeptFormat.reset();
    }
    if (unkeptFormat) CountFormat(*unkeptFormat, 1);
    if (thrown) std::rethrow_exception(thrown);
    if (failure) return Check(false, *failure);
    support::Log::Info("Loading configs done");
    return true;
}

void Configs::ReadEntries(MsgPackDataReader& table, std::int32_t count, std::optional<std::string>& failure,
                          std::optional<std::uint32_t>& unkeptFormat) {
    for (std::int32_t read = 0; read < count && !failure;) {
        // The common rows, six integers each, in one step; the first other row value by value.
        // Either way the checks run in the order of the items, so the first failure is the same.
        read += static_cast<std::int32_t>(table.ReadIntegerArrays<ROW_ITEMS>(
            static_cast<std::size_t>(count - read), [&](const std::array<std::uint32_t, ROW_ITEMS>& row) {
                failure = AddEntry(
                    [&row](std::size_t item, std::uint32_t& value) {
                        value = row[item];
                        return true;
                    },
                    unkeptFormat);
                return !failure;
            }));
        if (read == count || failure) return;
        failure = ReadEntry(table, unkeptFormat);
        ++read;
    }
}

std::optional<std::string> Configs::ReadEntry(MsgPackDataReader& table,
                                              std::optional<std::uint32_t>& unkeptFormat) {
    unkeptFormat.reset();
    if (table.BeginContainer() != MetaIoError::NONE) return "bad array";
    // The size, the last item, is read signed; its 32 bits are kept alike.
    const auto take = [&table](std::size_t item, std::uint32_t& value) {
        if (item + 1 < ROW_ITEMS) return table.ReadU32(value) == MetaIoError::NONE;
        std::int32_t size = 0;
        const bool read = table.ReadI32(size) == MetaIoError::NONE;
        value = static_cast<std::uint32_t>(size);
        return read;
    };
    if (std::optional<std::string> failure = AddEntry(take, unkeptFormat)) return failure;
    if (table.EndContainer() != MetaIoError::NONE) return "";
    return std::nullopt;
}

template <class Take>
std::optional<std::string> Configs::AddEntry(Take&& take, std::optional<std::uint32_t>& unkeptFormat) {
    unkeptFormat.reset();
    ConfEntry entry;
    if (!take(0, entry.format)) return "bad format";
    if (entry.format > ConfEntry::MAX_FORMAT) return "Unknown format: " + std::to_string(entry.format);
    unkeptFormat = entry.format;
    if (!take(1, entry.id)) return "bad id";
    if (entry.id == 0) return "0 id";
    if (!take(2, entry.strid)) return "bad strid";
    if (!take(3, entry.class_id)) return "bad classid";
    std::uint32_t offset = 0;
    if (!take(4, offset)) return "bad offset";
    std::uint32_t size = 0;
    if (!take(5, size)) return "bad size";
    entry.stream_size = static_cast<std::int32_t>(size);
    if (entry.stream_size == 0) return "0 size for " + std::to_string(entry.id);
    entry.stream_pos = HEADER_BYTES + static_cast<std::int64_t>(_header.headerSize) + offset;
    // Kept before the end of its array is read: a row whose trailing items fail is still in the table.
    CountFormat(entry.format, 1);
    _data.push_back(std::move(entry));
    unkeptFormat.reset();
    return std::nullopt;
}

std::string Configs::DuplicateText(const ConfEntry& entry) const {
    return "Duplicate id: " + std::to_string(entry.id) + "(" + std::to_string(entry.strid) + ") " +
           std::to_string(_index.DuplicateCode(entry));
}

void Configs::CountFormat(std::uint32_t format, std::int32_t step) {
    (format == ConfEntry::FMT_LZ4 || format == ConfEntry::FMT_LZ4_REF ? stats_lz4 : stats_bin) += step;
}

const ConfEntry* Configs::FindEntry(std::uint32_t id) const {
    const std::int64_t index = IndexOf(id);
    return index < 0 ? nullptr : &_data[static_cast<std::size_t>(index)];
}

const ConfEntry* Configs::FindEntry(std::string_view strid) const {
    const std::int64_t index = IndexOf(strid);
    return index < 0 ? nullptr : &_data[static_cast<std::size_t>(index)];
}

const RecordType* Configs::TypeOf(std::uint32_t id) const {
    const ConfEntry* entry = FindEntry(id);
    return entry ? entry->class_type() : nullptr;
}

std::shared_ptr<game::ConfBase> Configs::At(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _data.size())
        throw std::out_of_range("Configs::At: index " + std::to_string(index) + " outside the " +
                                std::to_string(_data.size()) + " entries");
    return Resolve(index);
}

std::uint32_t Configs::ValidID(std::string_view strid) const {
    const ConfEntry* entry = FindEntry(strid);
    support::Error::Verify(entry != nullptr, "Invalid config: {0}", strid);
    return entry->id;
}

std::string Configs::StrID(std::uint32_t id) {
    return Get<game::ConfBase>(id)->strid;
}

std::uint32_t Configs::ID(std::string_view strid) {
    static constexpr std::string_view SUFFIX = ".conf.js";
    std::string_view rest = strid.substr(support::Utf8::NextCharacter(strid, 0));
    std::uint32_t crc = Crc32::BeginHash();
    std::array<std::uint8_t, 256> ascii{};
    while (!rest.empty()) {
        const std::size_t taken = TakeAsciiBytes(rest, ascii);
        crc = Crc32::AddHash(crc, std::span<const std::uint8_t>(ascii.data(), taken));
    }
    crc = Crc32::AddHash(crc, std::span(reinterpret_cast<const std::uint8_t*>(SUFFIX.data()), SUFFIX.size()));
    return Crc32::FinalizeHash(crc) & Hash::MASK_28;
}

std::uint32_t Configs::GenId() {
    return last_gen_id++;
}

void Configs::ResetGenIds() {
    last_gen_id = MIN_GEN_ID;
}

void Configs::Release(const game::ConfBase& record) {
    const std::int64_t index = IndexOf(record.id);
    if (index < 0) return;
    ConfEntry& entry = _data[static_cast<std::size_t>(index)];
    if (entry._conf.get() == &record) Drop(entry);
}

void Configs::MarkReleased(const game::ConfBase& record) {
    const std::int64_t index = IndexOf(record.id);
    if (index < 0) return;
    ConfEntry& entry = _data[static_cast<std::size_t>(index)];
    if (entry._conf.get() == &record) entry.status = ConfEntry::ST_MARK_RELEASED;
}

void Configs::PurgeMarkedToRelease() {
    for (ConfEntry& entry : _data)
        if (entry.status == ConfEntry::ST_MARK_RELEASED) Drop(entry);
}

bool Configs::Replace(std::uint32_t id, ConfEntry entry) {
    const std::int64_t index = IndexOf(id);
    if (index < 0) return false;
    ConfEntry& slot = _data[static_cast<std::size_t>(index)];
    _resolved += (entry._conf ? 1 : 0) - (slot._conf ? 1 : 0);
    slot = std::move(entry);
    return true;
}

void Configs::Clear() {
    if (_source) _source->Close();
    _source.reset();
    _data.clear();
    _index.Clear();
    _resolved = 0;
    _header = {};
}

void Configs::Foreach(const ConfigCb& callback) const {
    // By index: a callback may resolve records (which leaves the table as it is) or clear it.
    for (std::size_t index = 0; index < _data.size(); ++index) callback(_data[index]);
}

bool Configs::Check(bool condition, const std::string& message) const {
    if (strict_loading_verification) support::Error::Verify(condition, message);
    return condition;
}

std::int64_t Configs::IndexOf(std::uint32_t id) const {
    return _index.OfId(id);
}

std::int64_t Configs::IndexOf(std::string_view strid) const {
    return _index.OfStrid(Hash::CRC32(strid));
}

std::shared_ptr<game::ConfBase> Configs::Resolve(std::int64_t index) {
    if (index < 0) return nullptr;
    ConfEntry& entry = _data[static_cast<std::size_t>(index)];
    if (entry._conf) return entry._conf;

    // However the resolution ends, a large record's scratch memory is not kept for the store's life.
    struct ScratchRelease {
        ConfEntryBytes& bytes;
        ~ScratchRelease() { bytes.ReleaseScratch(); }
    } const release{_bytes};
    MsgPackDataReader& reader = _bytes.Open(entry, *_source);
    const std::shared_ptr<IMetaStruct> made = game::AutogenBundle::createById(entry.class_id);
    support::Error::Verify(made != nullptr, "Unknown class id " + std::to_string(entry.class_id) +
                                                " of config " + std::to_string(entry.id));
    const MetaSyncContext context = MetaSyncContext::NewForRead(&game::AutogenBundle::createById, reader);
    const MetaIoError error = Meta::SyncSafe(context, *made);
    if (error != MetaIoError::NONE) {
        support::Error::Verify(!strict_loading_verification, "Bad config read " + std::to_string(entry.id) +
                                                                 " " + std::string(MetaIoErrorName(error)));
        return nullptr;
    }
    std::shared_ptr<game::ConfBase> conf = std::dynamic_pointer_cast<game::ConfBase>(made);
    support::Error::Verify(conf != nullptr, "Bad config cast " + std::to_string(entry.id));

    conf->id = entry.id;
    entry._conf = conf;
    entry.status = ConfEntry::ST_RESOLVED;
    ++_resolved;
    return conf;
}

void Configs::Drop(ConfEntry& entry) {
    if (!entry._conf) return;
    entry._conf.reset();
    entry.status = ConfEntry::ST_UNRESOLVED;
    --_resolved;
}

}  // namespace metagen
