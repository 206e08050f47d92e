#pragma once

#include <cstdint>

namespace metagen {

struct MetaSyncContext;

// A record that syncs its fields through one routine for both directions.
class IMetaStruct {
public:
    virtual ~IMetaStruct() = default;

    // The number of fields that syncFields handles.
    virtual std::int32_t getFieldsCount() const = 0;
    // The number of those fields written when the context uses the mask.
    virtual std::int32_t getWritableFieldsCount() const = 0;
    // Syncs every field in declaration order: reads them from ctx.reader in a read context, writes
    // them to ctx.writer otherwise. Failures raise (MetaException, MsgPack::FormatError).
    virtual void syncFields(const MetaSyncContext& ctx) = 0;
    // Sets every field to its default.
    virtual void reset() = 0;

protected:
    IMetaStruct() = default;
    IMetaStruct(const IMetaStruct&) = default;
    IMetaStruct& operator=(const IMetaStruct&) = default;
    IMetaStruct(IMetaStruct&&) = default;
    IMetaStruct& operator=(IMetaStruct&&) = default;
};

}  // namespace metagen
