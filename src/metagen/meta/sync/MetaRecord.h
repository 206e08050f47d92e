#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/meta/sync/MetaSyncOpts.h"
#include "metagen/meta/sync/RecordFields.h"

namespace metagen {

namespace detail {

inline void ResetValue(std::string& value) {
    value.clear();
}
template <class N>
requires std::is_arithmetic_v<N>
void ResetValue(N& value) {
    value = N{};
}
inline void ResetValue(IMetaStruct& record) {
    record.reset();
}
template <MetaStruct R>
void ResetValue(std::shared_ptr<R>& record) {
    Meta::Reset(record);
}
template <class E>
void ResetValue(std::vector<E>& list) {
    Meta::ClearList(list);
}

template <class T>
struct FieldResetter {
    T& record;
    template <class C, class M>
    void operator()(std::string_view, M C::*member, MetaSyncFieldOpts = MetaSyncFieldOpts::NONE) {
        ResetValue(record.*member);
    }
};

}  // namespace detail

// Syncs every declared field in order. An error raised on the way gets the record class and field
// name added to its place (MetagenError::Path).
template <DeclaresFields T>
void SyncFields(T& record, const MetaSyncContext& ctx) {
    if (ctx.is_read) {
        Meta::ReadFields(ctx, record);
    } else {
        Meta::WriteFields(ctx, record);
    }
}

// Sets every declared field to its default: empty text, 0, false, empty list; a nested record is
// reset in place and an absent record class is made.
template <DeclaresFields T>
void ResetFields(T& record) {
    detail::FieldResetter<T> resetter{record};
    T::Fields(resetter);
}

// Implements the four IMetaStruct operations of `Self` from its field declaration. `Base` is
// BaseMetaStruct for a record class, IMetaStruct for a value record, or the record class it
// extends.
template <class Self, class Base>
class MetaRecord : public Base {
public:
    // What SyncsDeclaredFields checks before the sync writes a Self from its Fields directly.
    using DeclaredRecord = Self;
    using DeclaredSync = MetaRecord;

    std::int32_t getFieldsCount() const override { return FieldCount<Self>(); }
    std::int32_t getWritableFieldsCount() const override { return WritableFieldCount<Self>(); }
    void syncFields(const MetaSyncContext& ctx) override { SyncFields(static_cast<Self&>(*this), ctx); }
    void reset() override { ResetFields(static_cast<Self&>(*this)); }
};

}  // namespace metagen
