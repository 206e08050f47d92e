#pragma once

#include <cstdint>
#include <memory>

#include "metagen/meta/io/IDataReader.h"
#include "metagen/meta/io/IDataWriter.h"
#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaSyncOpts.h"

namespace metagen {

// Makes a new record by class id, or answers null for an id it does not know.
using MetaFactory = std::shared_ptr<IMetaStruct> (*)(std::uint32_t classId);

// What one sync call tree works on: a small value record passed into every call. The reader and
// writer are not owned; they belong to whoever made the context and must outlive it.
struct MetaSyncContext {
    bool is_read = false;
    IDataReader* reader = nullptr;
    IDataWriter* writer = nullptr;
    // Carried for the records' own use; no Meta operation calls it.
    MetaFactory factory = nullptr;
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;

    static MetaSyncContext NewForRead(MetaFactory factory, IDataReader& reader,
                                      MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
        return {true, &reader, nullptr, factory, opts};
    }
    static MetaSyncContext NewForWrite(IDataWriter& writer,
                                       MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
        return {false, nullptr, &writer, nullptr, opts};
    }

    bool CanReadField(MetaSyncFieldOpts fieldOpts) const {
        return is_read && !HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool CanWriteField(MetaSyncFieldOpts fieldOpts) const {
        return !is_read && !HasFlag(fieldOpts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool IsMaskUsed() const { return HasFlag(opts, MetaSyncContextOpts::USE_MASK); }
};

}  // namespace metagen
