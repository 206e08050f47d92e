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

namespace metagen {

// A record declares its fields once, in sync order, in a static visitor function that serves every
// direction and format (binary sync, reset, JSON):
//
//     static constexpr std::string_view TYPE_NAME = "DataItem";
//     template <class V> static constexpr void Fields(V& v) {
//         v("id", &DataItem::id);
//         v("amount", &DataItem::amount, MetaSyncFieldOpts::SKIP_OPTIONAL);
//     }
//
// A derived record calls its base's Fields first. Field types: std::string, std::int32_t,
// std::uint32_t, bool, float, a value record, std::shared_ptr to a record class, and std::vector of
// value records or of std::shared_ptr to record classes.
template <class T>
concept DeclaresFields = requires {
    { T::TYPE_NAME } -> std::convertible_to<std::string_view>;
};

namespace detail {

struct FieldCounter {
    std::int32_t all = 0;
    std::int32_t writable = 0;
    template <class C, class M>
    constexpr void operator()(std::string_view, M C::*, MetaSyncFieldOpts opts = MetaSyncFieldOpts::NONE) {
        ++all;
        if (!HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) ++writable;
    }
};

template <class T>
constexpr FieldCounter CountFields() {
    FieldCounter counter;
    T::Fields(counter);
    return counter;
}

template <class T>
struct FieldSyncer {
    T& record;
    const MetaSyncContext& ctx;
    template <class C, class M>
    void operator()(std::string_view name, M C::*member, MetaSyncFieldOpts opts = MetaSyncFieldOpts::NONE) {
        try {
            Meta::Sync(ctx, record.*member, opts);
        } catch (MetagenError& error) {
            error.AddField(T::TYPE_NAME, name);
            throw;
        }
    }
};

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

// The number of declared fields, and of those not marked SKIP_NOT_IN_MASK.
template <DeclaresFields T>
constexpr std::int32_t FieldCount() {
    return detail::CountFields<T>().all;
}
template <DeclaresFields T>
constexpr std::int32_t WritableFieldCount() {
    return detail::CountFields<T>().writable;
}

// Syncs every declared field in order. An error raised on the way gets the record class and field
// name added to its place (MetagenError::Path).
template <DeclaresFields T>
void SyncFields(T& record, const MetaSyncContext& ctx) {
    detail::FieldSyncer<T> syncer{record, ctx};
    T::Fields(syncer);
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
    std::int32_t getFieldsCount() const override { return FieldCount<Self>(); }
    std::int32_t getWritableFieldsCount() const override { return WritableFieldCount<Self>(); }
    void syncFields(const MetaSyncContext& ctx) override { SyncFields(static_cast<Self&>(*this), ctx); }
    void reset() override { ResetFields(static_cast<Self&>(*this)); }
};

}  // namespace metagen
