#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "metagen/meta/io/MetaIoError.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaCloneSource.h"
#include "metagen/meta/sync/MetaException.h"
#include "metagen/meta/sync/MetaSyncContext.h"
#include "metagen/meta/sync/MetaSyncOpts.h"
#include "metagen/meta/sync/RecordFields.h"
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
    static void ensure(MetaIoError err) {
        if (err != MetaIoError::NONE) [[unlikely]]
            Raise(err);
    }
    // True when a failed read may be passed over: SKIP_OPTIONAL is set and err is not NONE.
    static bool canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts fieldOpts);
    // NONE (with the "Skipping optional field" warning) for a failed read under SKIP_OPTIONAL, else err.
    static MetaIoError checkRead(MetaIoError err, MetaSyncFieldOpts fieldOpts);

    // Scalar fields: read into the field or write its value; nothing under SKIP_NOT_IN_MASK.
    static void Sync(const MetaSyncContext& ctx, std::string& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadString);
    }
    static void Sync(const MetaSyncContext& ctx, std::int32_t& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadI32);
    }
    static void Sync(const MetaSyncContext& ctx, std::uint32_t& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadU32);
    }
    static void Sync(const MetaSyncContext& ctx, bool& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadBool);
    }
    static void Sync(const MetaSyncContext& ctx, float& field, MetaSyncFieldOpts fieldOpts = {}) {
        SyncScalar(ctx, field, fieldOpts, &IDataReader::ReadFloat);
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
        if (!ctx.is_read) {
            Write(ctx, *ctx.writer, list, fieldOpts);
            return;
        }
        const std::int32_t count = SyncBeginList(ctx, list, fieldOpts);
        if (count == -1) return;
        list.clear();
        ForEachElement(count, [&](std::size_t) {
            E element = NewElement<E>();
            Sync(ctx, element, fieldOpts);
            list.push_back(std::move(element));
        });
        SyncEndList(ctx);
    }

    // The item count of the list's array, or -1 when the list is not synced (SKIP_NOT_IN_MASK, or a
    // failed read under SKIP_OPTIONAL). Writing opens the array.
    template <class E>
    static std::int32_t SyncBeginListGetSize(const MetaSyncContext& ctx, const std::vector<E>& list,
                                             MetaSyncFieldOpts fieldOpts) {
        if (HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return -1;
        if (!ctx.is_read) return BeginListWrite(*ctx.writer, list);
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
        fieldOpts = ElementOpts(fieldOpts);
        return count;
    }
    // Closes the list's array in either direction.
    static void SyncEndList(const MetaSyncContext& ctx);

    // Writes the declared fields of `record` (not its array header) in a write context. The writer's
    // concrete type is resolved here, once per record that is reached through syncFields: for a
    // MsgPackDataWriter every value, nested record and list below is then written with calls that
    // bind statically. A record class whose dynamic type is not the declared one, and a record that
    // replaces syncFields, are still written through their syncFields.
    template <DeclaresFields T>
    static void WriteFields(const MetaSyncContext& ctx, T& record) {
        if (auto* msgpack = dynamic_cast<MsgPackDataWriter*>(ctx.writer)) {
            WriteFields(ctx, *msgpack, record);
        } else {
            WriteFields(ctx, *ctx.writer, record);
        }
    }

    // Reads the declared fields of `record` (not its array header) in a read context, with the same
    // rules as Sync, code for code. Like WriteFields it resolves the reader's concrete type once per
    // record reached through syncFields: for a MsgPackDataReader every value, nested record and list
    // below is then read with calls that bind statically.
    template <DeclaresFields T>
    static void ReadFields(const MetaSyncContext& ctx, T& record) {
        if (auto* msgpack = dynamic_cast<MsgPackDataReader*>(ctx.reader)) {
            ReadFields(ctx, *msgpack, record);
        } else {
            ReadFields(ctx, *ctx.reader, record);
        }
    }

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
    [[noreturn]] static void Raise(MetaIoError err);

    // One scalar field: `read` is the reader's operation of its kind.
    template <class Field, class Read>
    static void SyncScalar(const MetaSyncContext& ctx, Field& field, MetaSyncFieldOpts fieldOpts, Read read) {
        if (ctx.CanReadField(fieldOpts)) {
            const MetaIoError err = (ctx.reader->*read)(field);
            if (err != MetaIoError::NONE) ensure(checkRead(err, fieldOpts));
        } else if (!ctx.is_read) {
            Write(ctx, *ctx.writer, field, fieldOpts);
        }
    }

    // The write half of Sync for every field kind, with the writer as the static type W: IDataWriter,
    // or a final writer class whose inline operations then bind statically. Either way the same
    // rules as Sync, code for code. Only called in a write context, so that of CanWriteField only the
    // field's own flag is left to test.
    static bool Writable(MetaSyncFieldOpts fieldOpts) {
        return !HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    template <class W>
    static MetaIoError WriteValue(W& writer, const std::string& value) {
        return writer.WriteString(value);
    }
    template <class W>
    static MetaIoError WriteValue(W& writer, std::int32_t value) {
        return writer.WriteI32(value);
    }
    template <class W>
    static MetaIoError WriteValue(W& writer, std::uint32_t value) {
        return writer.WriteU32(value);
    }
    template <class W>
    static MetaIoError WriteValue(W& writer, bool value) {
        return writer.WriteBool(value);
    }
    template <class W>
    static MetaIoError WriteValue(W& writer, float value) {
        return writer.WriteFloat(value);
    }

    template <class W, class Field>
    requires requires(W& writer, Field& field) { WriteValue(writer, field); }
    static void Write(const MetaSyncContext&, W& writer, Field& field, MetaSyncFieldOpts fieldOpts) {
        if (Writable(fieldOpts)) ensure(WriteValue(writer, field));
    }
    // A record whose dynamic type is T, or T is IMetaStruct itself. Only a SyncsDeclaredFields record
    // is written from its Fields here; any other goes through its syncFields.
    template <class W, MetaStruct T>
    static void Write(const MetaSyncContext& ctx, W& writer, T& record, MetaSyncFieldOpts fieldOpts) {
        if (!Writable(fieldOpts)) return;
        if constexpr (WritesFilled<W, T>()) {
            if (FillsItsArray<T>(ctx)) {
                ensure(writer.WriteFilledArray(WritableFieldCount<T>(), [&](MsgPack::MsgPackWriter& codec) {
                    WriteScalarFields(codec, record);
                }));
                return;
            }
        }
        if constexpr (SyncsDeclaredFields<T>) {
            ensure(writer.BeginContainer(ctx.IsMaskUsed() ? WritableFieldCount<T>() : FieldCount<T>()));
            WriteFields(ctx, writer, record);
        } else {
            ensure(writer.BeginContainer(getWriteFieldsCount(ctx, record)));
            record.syncFields(ctx);
        }
        ensure(writer.EndContainer());
    }
    template <class W, MetaStruct T>
    static void Write(const MetaSyncContext& ctx, W& writer, std::shared_ptr<T>& record,
                      MetaSyncFieldOpts fieldOpts) {
        if (!record) throw MetagenError("absent record");
        if (typeid(*record) == typeid(T)) {
            Write(ctx, writer, *record, fieldOpts);
        } else {
            Write(ctx, writer, static_cast<IMetaStruct&>(*record), fieldOpts);
        }
    }
    template <class W, class E>
    static void Write(const MetaSyncContext& ctx, W& writer, std::vector<E>& list,
                      MetaSyncFieldOpts fieldOpts) {
        if (!Writable(fieldOpts)) return;
        if constexpr (WritesFilled<W, E>()) {
            if (FillsItsArray<E>(ctx)) {
                const std::int32_t count = ListCount(list);
                E* const elements = list.data();
                ensure(writer.WriteFilledArray(count, [&](MsgPack::MsgPackWriter& codec) {
                    WriteFilledRecords(codec, elements, static_cast<std::size_t>(count));
                }));
                return;
            }
        }
        const std::int32_t count = BeginListWrite(writer, list);
        const MetaSyncFieldOpts elementOpts = ElementOpts(fieldOpts);
        // Held apart: every byte the writer stores might alias the list's own pointer.
        E* const elements = list.data();
        ForEachElement(count, [&](std::size_t i) { Write(ctx, writer, elements[i], elementOpts); });
        ensure(writer.EndContainer());
    }
    template <class W, DeclaresFields T>
    static void WriteFields(const MetaSyncContext& ctx, W& writer, T& record) {
        detail::VisitFields(record,
                            [&](auto& field, MetaSyncFieldOpts opts) { Write(ctx, writer, field, opts); });
    }

    // The read half of Sync for every field kind, with the reader as the static type R: IDataReader,
    // or MsgPackDataReader, whose inline operations then bind statically. Only called in a read
    // context. A record is read from its Fields here only when its type is known exactly: a value
    // record, or a record class whose dynamic type is the declared one.
    static bool Readable(MetaSyncFieldOpts fieldOpts) { return Writable(fieldOpts); }
    template <class R>
    static MetaIoError ReadValue(R& reader, std::string& value) {
        return reader.ReadString(value);
    }
    template <class R>
    static MetaIoError ReadValue(R& reader, std::int32_t& value) {
        return reader.ReadI32(value);
    }
    template <class R>
    static MetaIoError ReadValue(R& reader, std::uint32_t& value) {
        return reader.ReadU32(value);
    }
    template <class R>
    static MetaIoError ReadValue(R& reader, bool& value) {
        return reader.ReadBool(value);
    }
    template <class R>
    static MetaIoError ReadValue(R& reader, float& value) {
        return reader.ReadFloat(value);
    }

    template <class R, class Field>
    requires requires(R& reader, Field& field) { ReadValue(reader, field); }
    static void Read(const MetaSyncContext&, R& reader, Field& field, MetaSyncFieldOpts fieldOpts) {
        if (!Readable(fieldOpts)) return;
        const MetaIoError err = ReadValue(reader, field);
        if (err != MetaIoError::NONE) [[unlikely]]
            ensure(checkRead(err, fieldOpts));
    }
    // A record whose dynamic type is T, or T is IMetaStruct itself.
    template <class R, MetaStruct T>
    static void Read(const MetaSyncContext& ctx, R& reader, T& record, MetaSyncFieldOpts fieldOpts) {
        if (!Readable(fieldOpts)) return;
        const MetaIoError err = reader.BeginContainer();
        if (err != MetaIoError::NONE) [[unlikely]] {
            if (canSkipOptionalRead(err, fieldOpts)) {
                Emit(LogWarn, "Skipping optional struct field");
                return;
            }
            Raise(err);
        }
        if constexpr (SyncsDeclaredFields<T>) {
            // Qualified: the dynamic type is T, so this is the call reset() would make.
            record.T::reset();
            ReadFields(ctx, reader, record);
        } else {
            record.reset();
            record.syncFields(ctx);
        }
        ensure(reader.EndContainer());
    }
    template <class R, MetaStruct T>
    static void Read(const MetaSyncContext& ctx, R& reader, std::shared_ptr<T>& record,
                     MetaSyncFieldOpts fieldOpts) {
        if (!record) throw MetagenError("absent record");
        if (typeid(*record) == typeid(T)) {
            Read(ctx, reader, *record, fieldOpts);
        } else {
            Read(ctx, reader, static_cast<IMetaStruct&>(*record), fieldOpts);
        }
    }
    template <class R, class E>
    static void Read(const MetaSyncContext& ctx, R& reader, std::vector<E>& list,
                     MetaSyncFieldOpts fieldOpts) {
        if (!Readable(fieldOpts)) return;
        const std::int32_t count = ReadListSize(reader, fieldOpts);
        if (count == -1) return;
        list.clear();
        const auto wanted = static_cast<std::size_t>(count);
        if (list.capacity() < wanted) list.reserve(std::min(wanted, ReserveLimit(reader)));
        const MetaSyncFieldOpts elementOpts = ElementOpts(fieldOpts);
        ForEachElement(count, [&](std::size_t) {
            if constexpr (requires { typename E::element_type; }) {
                E element = NewElement<E>();
                Read(ctx, reader, element, elementOpts);
                list.push_back(std::move(element));
            } else {
                // Read in place; an element that fails is not kept, as if it had been read aside.
                E& element = list.emplace_back();
                try {
                    Read(ctx, reader, element, elementOpts);
                } catch (...) {
                    list.pop_back();
                    throw;
                }
            }
        });
        ensure(reader.EndContainer());
    }
    template <class R, DeclaresFields T>
    static void ReadFields(const MetaSyncContext& ctx, R& reader, T& record) {
        detail::VisitFields(record,
                            [&](auto& field, MetaSyncFieldOpts opts) { Read(ctx, reader, field, opts); });
    }
    template <class R>
    static std::int32_t ReadListSize(R& reader, MetaSyncFieldOpts fieldOpts) {
        const MetaIoError err = reader.BeginContainer();
        if (err != MetaIoError::NONE) [[unlikely]] {
            if (canSkipOptionalRead(err, fieldOpts)) {
                Emit(LogWarn, "Skipping optional array field");
                return -1;
            }
            Raise(err);
        }
        std::int32_t size = 0;
        ensure(reader.GetContainerSize(size));
        return size;
    }
    // The most elements set aside before they are read: as many as the bytes left could hold, when
    // the reader knows them, else RESERVE_LIMIT; the count itself comes off the input.
    static std::size_t ReserveLimit(MsgPackDataReader& reader) {
        const std::size_t left = reader.MostValuesLeft();
        return left == SIZE_MAX ? RESERVE_LIMIT : left;
    }
    static std::size_t ReserveLimit(IDataReader&) { return RESERVE_LIMIT; }

    // Opens the list's array; answers its item count.
    template <class W, class E>
    static std::int32_t BeginListWrite(W& writer, const std::vector<E>& list) {
        const std::int32_t count = ListCount(list);
        ensure(writer.BeginContainer(count));
        return count;
    }
    template <class E>
    static std::int32_t ListCount(const std::vector<E>& list) {
        if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw MetagenError("list of " + std::to_string(list.size()) + " items is too long to write");
        return static_cast<std::int32_t>(list.size());
    }
    // Records whose arrays a MsgPackDataWriter may write without counting: value records or
    // records of exactly this type, of scalar fields only, whose writes cannot fail.
    template <class W, class T>
    static constexpr bool WritesFilled() {
        if constexpr (SyncsDeclaredFields<T>) {
            return HasOnlyScalarFields<T> && std::same_as<W, MsgPackDataWriter>;
        } else {
            return false;
        }
    }
    // Every field not masked out is written, so the array is filled exactly when it announces just
    // those (WritableFieldCount): in a mask context, or when no field is masked.
    template <class T>
    static bool FillsItsArray(const MetaSyncContext& ctx) {
        return ctx.IsMaskUsed() || FieldCount<T>() == WritableFieldCount<T>();
    }
    template <class T>
    static void WriteScalarFields(MsgPack::MsgPackWriter& codec, T& record) {
        detail::VisitFields(record, [&](auto& field, MetaSyncFieldOpts opts) {
            if (Writable(opts)) codec.Write(field);
        });
    }
    // The array header and fields of a record of such fields, each list element alike; a record of
    // numbers only goes through one cursor, its bytes bounded in advance.
    template <class T>
    static void WriteFilledRecord(MsgPack::MsgPackWriter& codec, T& record) {
        if constexpr (HasOnlyNumberFields<T> &&
                      MaxEncodedBytes<T>() <= MsgPack::MsgPackWriter::MAX_BOUNDED_BYTES) {
            codec.WriteBounded(MaxEncodedBytes<T>(), [&](std::uint8_t*& at) {
                MsgPack::MsgPackWriter::EncodeArrayHeader(
                    at, static_cast<std::uint32_t>(WritableFieldCount<T>()));
                detail::VisitFields(record, [&](auto& field, MetaSyncFieldOpts opts) {
                    if (Writable(opts)) MsgPack::MsgPackWriter::Encode(at, field);
                });
            });
        } else {
            codec.WriteArrayHeader(static_cast<std::uint32_t>(WritableFieldCount<T>()));
            WriteScalarFields(codec, record);
        }
    }
    // WriteFilledRecord for each of `count` records; records of numbers only share one cursor.
    template <class T>
    static void WriteFilledRecords(MsgPack::MsgPackWriter& codec, T* records, std::size_t count) {
        if constexpr (HasOnlyNumberFields<T> &&
                      MaxEncodedBytes<T>() <= MsgPack::MsgPackWriter::MAX_BOUNDED_BYTES) {
            codec.WriteBoundedEach(count, [records](std::size_t i, std::uint8_t*& at) {
                MsgPack::MsgPackWriter::EncodeArrayHeader(
                    at, static_cast<std::uint32_t>(WritableFieldCount<T>()));
                detail::VisitFields(records[i], [&](auto& field, MetaSyncFieldOpts opts) {
                    if (Writable(opts)) MsgPack::MsgPackWriter::Encode(at, field);
                });
            });
        } else {
            for (std::size_t i = 0; i < count; ++i) WriteFilledRecord(codec, records[i]);
        }
    }
    template <class T>
    static constexpr std::size_t MaxEncodedBytes() {
        return MsgPack::MsgPackWriter::MAX_NUMBER_BYTES * (1 + static_cast<std::size_t>(FieldCount<T>()));
    }
    // The options a list's elements are synced with: the list's own, less those for the list itself.
    static MetaSyncFieldOpts ElementOpts(MetaSyncFieldOpts fieldOpts) {
        return fieldOpts & ~(MetaSyncFieldOpts::SKIP_NOT_IN_MASK | MetaSyncFieldOpts::SKIP_OPTIONAL);
    }
    // Runs `sync` (index) for each element; an error raised on the way gets the index added to its place.
    template <class F>
    static void ForEachElement(std::int32_t count, F sync) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            try {
                sync(i);
            } catch (MetagenError& error) {
                error.AddIndex(i);
                throw;
            }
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
