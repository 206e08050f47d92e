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
    _header = {fields[0], ReadLittleEndian32(fields.subspan<1, 4>()), ReadLittleEndian32(fields.subspan<5, 4>())};
    support::Log::Info("Configs format: " + std::to_string(_header.format) + ", version: " +
                       std::to_string(_header.version) + ", header size:" + std::to_string(_header.headerSize));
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
        for (std::int32_t i = 0; i < count && !failure; ++i) failure = ReadEntry(table, unkeptFormat);
    } catch (...) {
        thrown = std::current_exception();
    }
    const std::size_t kept = IndexEntries();
    if (kept < _data.size()) {
        failure = DuplicateText(_data[kept]);
        unkeptFormat = _data[kept].format;
        thrown = nullptr;
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(kept), _data.end());
    }
    for (const ConfEntry& entry : _data) CountFormat(entry.format);
    if (unkeptFormat) CountFormat(*unkeptFormat);
    if (thrown) std::rethrow_exception(thrown);
    if (failure) return Check(false, *failure);
    support::Log::Info("Loading configs done");
    return true;
}

std::optional<std::string> Configs::ReadEntry(MsgPackDataReader& table, std::optional<std::uint32_t>& unkeptFormat) {
    unkeptFormat.reset();
    // The common row, six integers, in one step; any other row value by value. Either way the
    // checks below run in the order of the items, so the first failure is the same.
    std::array<std::uint32_t, ROW_ITEMS> row{};
    const bool whole = table.TryReadIntegerArray(row);
    if (!whole && table.BeginContainer() != MetaIoError::NONE) return "bad array";
    // Item `item` of the row as 32 bits; false when it cannot be read (the size is read signed).
    const auto take = [&](std::size_t item) {
        if (whole) return true;
        if (item + 1 < ROW_ITEMS) return table.ReadU32(row[item]) == MetaIoError::NONE;
        std::int32_t size = 0;
        const bool read = table.ReadI32(size) == MetaIoError::NONE;
        row[item] = static_cast<std::uint32_t>(size);
        return read;
    };
    ConfEntry entry;
    if (!take(0)) return "bad format";
    entry.format = row[0];
    if (entry.format > ConfEntry::MAX_FORMAT) return "Unknown format: " + std::to_string(entry.format);
    unkeptFormat = entry.format;
    if (!take(1)) return "bad id";
    entry.id = row[1];
    if (entry.id == 0) return "0 id";
    if (!take(2)) return "bad strid";
    entry.strid = row[2];
    if (!take(3)) return "bad classid";
    entry.class_id = row[3];
    if (!take(4)) return "bad offset";
    if (!take(5)) return "bad size";
    entry.stream_size = static_cast<std::int32_t>(row[5]);
    if (entry.stream_size == 0) return "0 size for " + std::to_string(entry.id);
    entry.stream_pos = HEADER_BYTES + static_cast<std::int64_t>(_header.headerSize) + row[4];
    // Kept before the end of its array is read: a row whose trailing items fail is still in the table.
    _data.push_back(entry);
    unkeptFormat.reset();
    if (!whole && table.EndContainer() != MetaIoError::NONE) return "";
    return std::nullopt;
}

std::size_t Configs::IndexEntries() {
    // Looked up this many rows ahead of their insertion.
    constexpr std::size_t AHEAD = 16;
    const std::size_t count = _data.size();
    _ids.Reserve(count);
    _strids.Reserve(static_cast<std::size_t>(
        std::count_if(_data.begin(), _data.end(), [](const ConfEntry& entry) { return entry.strid != 0; })));
    for (std::size_t index = 0; index < count; ++index) {
        if (index + AHEAD < count) {
            const ConfEntry& ahead = _data[index + AHEAD];
            _ids.Prefetch(ahead.id);
            if (ahead.strid != 0) _strids.Prefetch(ahead.strid);
        }
        const ConfEntry& entry = _data[index];
        if (DuplicateCode(entry) != 0) return index;
        _ids.Insert(entry.id, static_cast<std::int32_t>(index));
        if (entry.strid != 0) _strids.Insert(entry.strid, static_cast<std::int32_t>(index));
    }
    return count;
}

int Configs::DuplicateCode(const ConfEntry& entry) const {
    if (_ids.Contains(entry.id)) return 1;
    return entry.strid != 0 && _strids.Contains(entry.strid) ? 2 : 0;
}

std::string Configs::DuplicateText(const ConfEntry& entry) const {
    return "Duplicate id: " + std::to_string(entry.id) + "(" + std::to_string(entry.strid) + ") " +
           std::to_string(DuplicateCode(entry));
}

void Configs::CountFormat(std::uint32_t format) {
    ++(format == ConfEntry::FMT_LZ4 || format == ConfEntry::FMT_LZ4_REF ? stats_lz4 : stats_bin);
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

std::string Configs::StrID(std::uint32_t id) { return Get<game::ConfBase>(id)->strid; }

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

std::uint32_t Configs::GenId() { return last_gen_id++; }

void Configs::ResetGenIds() { last_gen_id = MIN_GEN_ID; }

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
    _ids.Clear();
    _strids.Clear();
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
    return _ids.Find(id);
}

std::int64_t Configs::IndexOf(std::string_view strid) const {
    return _strids.Find(Hash::CRC32(strid));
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
        support::Error::Verify(!strict_loading_verification, "Bad config read " + std::to_string(entry.id) + " " +
                                                                 std::string(MetaIoErrorName(error)));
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
