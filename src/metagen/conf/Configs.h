#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/ConfEntryBytes.h"
#include "metagen/conf/EntryIndex.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "support/io/Stream.h"
#include "support/log/Error.h"

namespace metagen {

// The three fixed fields in front of a bundle's entry table.
struct BundleHeader {
    std::uint8_t format = 0;
    std::uint32_t version = 0;
    // Byte length of the entry table; the entries' bytes follow it.
    std::uint32_t headerSize = 0;
};

// The configuration store: a packed bundle of records of which only the entry table is read at
// load; each record is decoded the first time it is asked for and kept until it is released.
//
// Bundle layout (fixed-width integers little-endian): format byte (BIN_REGULAR), version (u32, only
// logged), table size H (u32), then one MessagePack array of entry arrays [format, id, strid CRC,
// class id, offset, size, ...], then the entries' bytes, each at 9 + H + offset.
//
// Failures while strict_loading_verification is set (the default) raise support::VerificationError
// with the fixed texts below; the store catches none of them. Malformed MessagePack in the table
// raises MsgPack::FormatError; entries that cannot become records at all raise ConfigsError. Reads
// never leave the bundle's bytes or the scratch buffers, whatever the table says. Main thread only.
class Configs {
public:
    using ConfigCb = std::function<void(const ConfEntry&)>;
    template <class T>
    using ConfigCbGeneric = std::function<void(const std::shared_ptr<T>&)>;
    template <class T>
    using ConfigCbGenericInterruptible = std::function<bool(const std::shared_ptr<T>&)>;

    static constexpr std::uint8_t BIN_REGULAR = 1;
    static constexpr std::int64_t HEADER_BYTES = 9;
    // Generated ids start here, above every id that ID can give (those are below 0x10000000).
    static constexpr std::uint32_t MIN_GEN_ID = 0x20000000u;
    static inline std::uint32_t last_gen_id = MIN_GEN_ID;

    bool strict_loading_verification = true;
    // Entries seen by Load with formats FMT_LZ4 or FMT_LZ4_REF, and FMT_BIN or FMT_FILE_REF.
    std::int32_t stats_lz4 = 0;
    std::int32_t stats_bin = 0;

    Configs() = default;
    Configs(const Configs&) = delete;
    Configs& operator=(const Configs&) = delete;

    // Takes ownership of `source` (a seekable stream) and reads the header and the entry table from
    // its start, decoding no record. Entries of an earlier Load are cleared first and its source is
    // closed, so that no entry can be resolved against another bundle's bytes. Logs "Configs format:
    // F, version: V, header size:H", "Loading configs: N" and "Loading configs done" at info level.
    // Failure texts: "Header read error: <reason>", "Unknown format", "" (no entry array), and per
    // entry "bad array", "bad format", "Unknown format: F", "bad id", "0 id", "bad strid", "bad
    // classid", "bad offset", "bad size", "0 size for ID", "Duplicate id: ID(STRID) 1|2". Strict, a
    // failure raises; otherwise Load answers false. Entries read before a failure stay.
    bool Load(std::unique_ptr<support::Stream> source);

    // The header of the last Load (zeros before any).
    const BundleHeader& Header() const { return _header; }
    std::int32_t Count() const { return static_cast<std::int32_t>(_data.size()); }
    // The number of entries holding a decoded record.
    std::int32_t Resolved() const { return _resolved; }
    // The entry at a table index; std::out_of_range outside 0 … Count() - 1.
    const ConfEntry& Item(std::int32_t index) const { return _data.at(static_cast<std::size_t>(index)); }

    // The entry of that id, or null. Valid until the next Load, Replace or Clear.
    const ConfEntry* FindEntry(std::uint32_t id) const;
    // The entry whose string id has this CRC-32 (of its ASCII bytes), or null.
    const ConfEntry* FindEntry(std::string_view strid) const;
    bool EntryExists(std::uint32_t id) const { return FindEntry(id) != nullptr; }
    // True when the entry exists and its class is T or, unless exact_type_matching, derives from T.
    template <class T>
    bool EntryExists(std::uint32_t id, bool exact_type_matching = false) const {
        const ConfEntry* entry = FindEntry(id);
        const RecordType* type = entry ? entry->class_type() : nullptr;
        const RecordType& wanted = game::AutogenBundle::typeOf<T>();
        return type && (exact_type_matching ? type == &wanted : type->DerivesFrom(wanted));
    }
    // The entry's record type, or null for no entry or an unknown class id.
    const RecordType* TypeOf(std::uint32_t id) const;

    // The resolved record of the entry at a table index (resolving it now if need be); null when a
    // failed read is tolerated (strict verification off). std::out_of_range outside the table.
    std::shared_ptr<game::ConfBase> At(std::int32_t index);

    // The entry's resolved record when it is a T; null for no entry, another type or a tolerated
    // read failure. Resolution failures raise as described above.
    template <class T>
    std::shared_ptr<T> Find(std::uint32_t id) {
        return ResolvedAs<T>(IndexOf(id));
    }
    template <class T>
    std::shared_ptr<T> FindByID(std::uint32_t id) {
        return Find<T>(id);
    }
    template <class T>
    std::shared_ptr<T> Find(std::string_view strid) {
        return ResolvedAs<T>(IndexOf(strid));
    }
    template <class T>
    std::shared_ptr<T> FindByStrID(std::string_view strid) {
        return Find<T>(strid);
    }
    // As Find, but no record is the verification failure "Invalid config: ID", whatever the
    // strictness.
    template <class T>
    std::shared_ptr<T> Get(std::uint32_t id) {
        std::shared_ptr<T> record = Find<T>(id);
        support::Error::Verify(record != nullptr, "Invalid config: {0}", id);
        return record;
    }
    template <class T>
    std::shared_ptr<T> Get(std::string_view strid) {
        std::shared_ptr<T> record = Find<T>(strid);
        support::Error::Verify(record != nullptr, "Invalid config: {0}", strid);
        return record;
    }
    // The id of the entry with that string id; "Invalid config: STRID" when there is none.
    std::uint32_t ValidID(std::string_view strid) const;
    // The strid of the record Get<ConfBase> gives.
    std::string StrID(std::uint32_t id);

    // The id a bundle gives to the configuration named by a string id ("@" then names joined by
    // "/"): the CRC-32 of the ASCII bytes after its first character followed by ".conf.js", with
    // the top four bits cleared. Any length is accepted; "" is taken as a lone marker.
    static std::uint32_t ID(std::string_view strid);
    // last_gen_id, which then advances: generated ids never collide with ID's.
    static std::uint32_t GenId();
    // last_gen_id back to MIN_GEN_ID, as at start; called between worlds.
    static void ResetGenIds();

    // When `record` is the one its entry holds: dropped (the entry unresolved) at once.
    void Release(const game::ConfBase& record);
    // When `record` is the one its entry holds: marked to be dropped by PurgeMarkedToRelease; it is
    // still handed out until then.
    void MarkReleased(const game::ConfBase& record);
    void PurgeMarkedToRelease();

    // Puts `entry` at the table index of `id` (the id maps stay as they are); false when the id is
    // unknown. Resolved() follows the records dropped and brought in.
    bool Replace(std::uint32_t id, ConfEntry entry);
    // Closes and drops the source and every entry.
    void Clear();

    // Every entry in table order. The callback may resolve or release records; a Load or Clear from
    // inside it ends the walk.
    void Foreach(const ConfigCb& callback) const;
    // Every record of class T or derived from it (T a record class the factory knows), resolved, in
    // table order; a callback returning bool stops the walk at the first false. Records a tolerated
    // read failure left out are skipped. Resolution failures raise out of the walk.
    template <class T, class Callback>
    requires std::invocable < Callback&, const std::shared_ptr<T>
    & > void Foreach(Callback&& callback) {
        const RecordType& wanted = game::AutogenBundle::typeOf<T>();
        for (std::size_t index = 0; index < _data.size(); ++index) {
            const RecordType* type = _data[index].class_type();
            if (!type || !type->DerivesFrom(wanted)) continue;
            const std::shared_ptr<T> record = ResolvedAs<T>(static_cast<std::int64_t>(index));
            if (!record) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<Callback&, const std::shared_ptr<T>&>, bool>) {
                if (!callback(record)) return;
            } else {
                callback(record);
            }
        }
    }

    // With strict verification, a false condition raises VerificationError(message). Answers condition.
    bool Check(bool condition, const std::string& message) const;

private:
    // Reads `count` entry rows and appends them to the table, not indexed yet, up to the first
    // failure, whose text goes to `failure`. `unkeptFormat` is the known format of a row that was
    // read in part and not appended (it counts in the stats), else empty.
    void ReadEntries(MsgPackDataReader& table, std::int32_t count, std::optional<std::string>& failure,
                     std::optional<std::uint32_t>& unkeptFormat);
    // One row read value by value; the failure text, or none.
    std::optional<std::string> ReadEntry(MsgPackDataReader& table,
                                         std::optional<std::uint32_t>& unkeptFormat);
    // Checks the items of a row in their order, taking each with take(item, value) (false when it
    // cannot be read), and appends the entry, counted in the stats; the failure text, or none.
    template <class Take>
    std::optional<std::string> AddEntry(Take&& take, std::optional<std::uint32_t>& unkeptFormat);
    std::string DuplicateText(const ConfEntry& entry) const;
    // Adds `step` to the stats count of the format.
    void CountFormat(std::uint32_t format, std::int32_t step);
    std::int64_t IndexOf(std::uint32_t id) const;
    std::int64_t IndexOf(std::string_view strid) const;
    // The record of the entry at index, resolving it first; null for index -1.
    std::shared_ptr<game::ConfBase> Resolve(std::int64_t index);
    void Drop(ConfEntry& entry);

    template <class T>
    std::shared_ptr<T> ResolvedAs(std::int64_t index) {
        return std::dynamic_pointer_cast<T>(Resolve(index));
    }

    std::unique_ptr<support::Stream> _source;
    BundleHeader _header;
    std::vector<ConfEntry> _data;
    EntryIndex _index;
    std::int32_t _resolved = 0;
    ConfEntryBytes _bytes;
};

}  // namespace metagen
