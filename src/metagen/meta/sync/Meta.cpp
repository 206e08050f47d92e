/*
 * Holds the non-template part of the sync: the error policy, nested records handled through
 * IMetaStruct, and the opening and closing of lists. Reader and writer codes go through ensure,
 * which throws, unless SKIP_OPTIONAL lets a failed read pass with a warning.
 */
#include "metagen/meta/sync/Meta.h"

namespace metagen {

void Meta::ResetLog() {
    LogError = DefaultLog;
    LogWarn = DefaultLog;
    LogDebug = DefaultLog;
}

void Meta::Raise(MetaIoError err) {
    throw MetaException(err);
}

bool Meta::canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts fieldOpts) {
    return HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_OPTIONAL) && err != MetaIoError::NONE;
}

MetaIoError Meta::checkRead(MetaIoError err, MetaSyncFieldOpts fieldOpts) {
    if (canSkipOptionalRead(err, fieldOpts)) {
        Emit(LogWarn, "Skipping optional field");
        return MetaIoError::NONE;
    }
    return err;
}

void Meta::Sync(const MetaSyncContext& ctx, IMetaStruct& record, MetaSyncFieldOpts fieldOpts) {
    // In a read context where CanReadField refuses the field, neither branch runs and no input is
    // consumed.
    if (ctx.CanReadField(fieldOpts)) {
        const MetaIoError err = ctx.reader->BeginContainer();
        if (canSkipOptionalRead(err, fieldOpts)) {
            Emit(LogWarn, "Skipping optional struct field");
            return;
        }
        ensure(err);
        // Reset waits until the array has opened, so a skipped optional record keeps its old
        // values.
        record.reset();
        record.syncFields(ctx);
        ensure(ctx.reader->EndContainer());
    } else if (!ctx.is_read) {
        Write(ctx, *ctx.writer, record, fieldOpts);
    }
}

void Meta::SyncEndList(const MetaSyncContext& ctx) {
    ensure(ctx.is_read ? ctx.reader->EndContainer() : ctx.writer->EndContainer());
}

std::int32_t Meta::ReadListSize(const MetaSyncContext& ctx, MetaSyncFieldOpts fieldOpts) {
    const MetaIoError err = ctx.reader->BeginContainer();
    if (canSkipOptionalRead(err, fieldOpts)) {
        Emit(LogWarn, "Skipping optional array field");
        // Unlike 0, an empty list, -1 tells the caller to keep its content and not call
        // SyncEndList.
        return -1;
    }
    ensure(err);
    std::int32_t size = 0;
    ensure(ctx.reader->GetContainerSize(size));
    return size;
}

std::int32_t Meta::getWriteFieldsCount(const MetaSyncContext& ctx, const IMetaStruct& record) {
    return ctx.IsMaskUsed() ? record.getWritableFieldsCount() : record.getFieldsCount();
}

}  // namespace metagen
