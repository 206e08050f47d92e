#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "metagen/meta/io/MetaIoError.h"
#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaCloneSource.h"
#include "metagen/meta/sync/MetaException.h"
#include "metagen/meta/sync/MetaSyncContext.h"
#include "metagen/meta/sync/MetaSyncOpts.h"
#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// A record type: a value record (copied with its owner) or a record class (shared by reference).
template <class T>
concept MetaStruct = std::derived_from<T, IMetaStruct>;

// The sync operations for each field kind, the error policy and the safe entry point.
//
// Every non-NONE MetaIoError of a reader or writer becomes a MetaException at once, except for
// reads under SKIP_OPTIONAL, which are logged and leave the field, record or list unchanged. An
// exception leaves the record partly read or written. MsgPack::FormatError passes through as it is.
class Meta {
public:
    using LogCallback = std::function<void(const std::string&)>;

    // Discards the text: the framework is silent unless the host installs callbacks.
    static void DefaultLog(const std::string&) {}
    static inline LogCallback LogError = DefaultLog;
    static inline LogCallback LogWarn = DefaultLog;
    static inline LogCallback LogDebug = DefaultLog;
    // Back to DefaultLog for all three, as at start.
    static void ResetLog();
    // Passes the text to the callback; a callback a host left empty takes nothing.
    static void Emit(const LogCallback& callback, const std::string& text) {
        if (callback) callback(text);
    }

    // Raises MetaException(err) unless err is NONE.
    static void ensure(MetaIoError err);
    // True when a failed read may be passed over: SKIP_OPTIONAL is set and err is not NONE.
    static bool canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts fieldOpts);
    // NONE (with the "Skipping optional field" warning) for a failed read under SKIP_OPTIONAL, else err.
    static MetaIoError checkRead(MetaIoError err, MetaSyncFieldOpts fieldOpts);

    // Scalar fields: read into the field or write its value; nothing under SKIP_NOT_IN_MASK.
    static void Sync(const MetaSyncContext& ctx, std::string& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadString, &IDataWriter::WriteString);
    }
    static void Sync(const MetaSyncContext& ctx, std::int32_t& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadI32, &IDataWriter::WriteI32);
    }
    static void Sync(const MetaSyncContext& ctx, std::uint32_t& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadU32, &IDataWriter::WriteU32);
    }
    static void Sync(const MetaSyncContext& ctx, bool& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadBool, &IDataWriter::WriteBool);
    }
    static void Sync(const MetaSyncContext& ctx, float& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadFloat, &IDataWriter::WriteFloat);
    }

    // A nested record as one array of its fields. Reading resets it first and skips the fields of
    // a newer writer that it does not know; writing announces getWriteFieldsCount fields.
    static void Sync(const MetaSyncContext& ctx, IMetaStruct& record, MetaSyncFieldOpts fieldOpts = {});
    // A record class held by reference; an absent one raises MetagenError in either direction.
    template <MetaStruct T>
    static void Sync(const MetaSyncContext& ctx, std::shared_ptr<T>& record,
                     MetaSyncFieldOpts fieldOpts = {}) {
        if (!record) throw MetagenError("absent record");
        Sync(ctx, static_cast<IMetaStruct&>(*record), fieldOpts);
    }

    // A list of records as one array of record arrays. Reading replaces the list's content.
    template <class E>
    static void Sync(const MetaSyncContext& ctx, std::vector<E>& list, MetaSyncFieldOpts fieldOpts = {}) {
        const std::int32_t count = SyncBeginList(ctx, list, fieldOpts);
        if (count == -1) return;
        if (ctx.is_read) list.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            try {
                if (ctx.is_read) {
                    E element = NewElement<E>();
                    Sync(ctx, element, fieldOpts);
                    list.push_back(std::move(element));
                } else {
                    Sync(ctx, list[static_cast<std::size_t>(i)], fieldOpts);
                }
            } catch (MetagenError& error) {
                error.AddIndex(static_cast<std::size_t>(i));
                throw;
            }
        }
        SyncEndList(ctx);
    }

    // The item count of the list's array, or -1 when the list is not synced (SKIP_NOT_IN_MASK, or a
    // failed read under SKIP_OPTIONAL). Writing opens the array.
    template <class E>
    static std::int32_t SyncBeginListGetSize(const MetaSyncContext& ctx, const std::vector<E>& list,
                                             MetaSyncFieldOpts fieldOpts) {
        if (HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return -1;
        if (!ctx.is_read) {
            if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
                throw MetagenError("list of " + std::to_string(list.size()) + " items is too long to write");
            const auto count = static_cast<std::int32_t>(list.size());
            ensure(ctx.writer->BeginContainer(count));
            return count;
        }
        return ReadListSize(ctx, fieldOpts);
    }
    // As SyncBeginListGetSize; when the list is synced it also clears SKIP_NOT_IN_MASK and
    // SKIP_OPTIONAL in `fieldOpts` (they do not apply to the elements) and, reading, sets capacity
    // aside for the items, at most RESERVE_LIMIT of them: the count comes off the input.
    template <class E>
    static std::int32_t SyncBeginList(const MetaSyncContext& ctx, std::vector<E>& list,
                                      MetaSyncFieldOpts& fieldOpts) {
        const std::int32_t count = SyncBeginListGetSize(ctx, list, fieldOpts);
        if (count == -1) return count;
        if (ctx.is_read && list.capacity() < static_cast<std::size_t>(count))
            list.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), RESERVE_LIMIT));
        fieldOpts = fieldOpts & ~(MetaSyncFieldOpts::SKIP_NOT_IN_MASK | MetaSyncFieldOpts::SKIP_OPTIONAL);
        return count;
    }
    // Closes the list's array in either direction.
    static void SyncEndList(const MetaSyncContext& ctx);

    // Sync that answers instead of raising: NONE on success, the code of a MetaException, GENERIC for
    // any other error. The error's text, with the record path where it arose, goes to LogError (there
    // is no stack trace to add in this language). The record is left as far as the sync got.
    template <class T>
    static MetaIoError SyncSafe(const MetaSyncContext& ctx, T& record, MetaSyncFieldOpts fieldOpts = {}) {
        try {
            Sync(ctx, record, fieldOpts);
            return MetaIoError::NONE;
        } catch (const MetaException& error) {
            Emit(LogError, error.what());
            return error.err;
        } catch (const std::exception& error) {
            Emit(LogError, error.what());
            return MetaIoError::GENERIC;
        } catch (...) {
            Emit(LogError, "unknown exception");
            return MetaIoError::GENERIC;
        }
    }

    // getWritableFieldsCount when the context uses the mask, else getFieldsCount.
    static std::int32_t getWriteFieldsCount(const MetaSyncContext& ctx, const IMetaStruct& record);

    // A read context on a fresh serialized copy of `source`, positioned at its array header.
    static MetaCloneSource PrepareForClone(const IMetaStruct& source) { return MetaCloneSource(source); }

    // Makes the record at its defaults when absent, else resets it in place.
    template <MetaStruct T>
    static void Reset(std::shared_ptr<T>& record) {
        if (!record) record = std::make_shared<T>();
        record->reset();
    }
    template <class E>
    static void ClearList(std::vector<E>& list) {
        list.clear();
    }

    // Most elements set aside for a list before they have been read.
    static constexpr std::size_t RESERVE_LIMIT = 65536;

private:
    // One scalar field: `read` and `write` are the reader's and the writer's operation of its kind.
    template <class Field, class Read, class Write>
    static void SyncScalar(const MetaSyncContext& ctx, Field& field, MetaSyncFieldOpts fieldOpts, Read read,
                           Write write) {
        if (ctx.CanReadField(fieldOpts)) {
            const MetaIoError err = (ctx.reader->*read)(field);
            if (err != MetaIoError::NONE) ensure(checkRead(err, fieldOpts));
        } else if (ctx.CanWriteField(fieldOpts)) {
            const MetaIoError err = (ctx.writer->*write)(field);
            if (err != MetaIoError::NONE) ensure(err);
        }
    }

    static std::int32_t ReadListSize(const MetaSyncContext& ctx, MetaSyncFieldOpts fieldOpts);

    template <class E>
    static E NewElement() {
        if constexpr (requires { typename E::element_type; }) {
            return std::make_shared<typename E::element_type>();
        } else {
            return E{};
        }
    }
};

}  // namespace metagen
