#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "metagen/meta/sync/MetaSyncOpts.h"
#include "metagen/msgpack/MetagenError.h"

namespace metagen {

struct MetaSyncContext;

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

// A record whose four IMetaStruct operations are the ones MetaRecord derives from its own Fields
// (none replaced by hand, not a subclass that inherits another record's). For an object whose
// dynamic type is exactly T, visiting T::Fields is then the same as calling its syncFields.
template <class T>
concept SyncsDeclaredFields = DeclaresFields<T> && requires {
    typename T::DeclaredRecord;
    typename T::DeclaredSync;
} && std::same_as<typename T::DeclaredRecord, T> &&
    std::same_as<decltype(&T::syncFields), void (T::DeclaredSync::*)(const MetaSyncContext&)> &&
    std::same_as<decltype(&T::getFieldsCount), std::int32_t (T::DeclaredSync::*)() const> &&
    std::same_as<decltype(&T::getWritableFieldsCount), std::int32_t (T::DeclaredSync::*)() const>;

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

// Whether every declared field is a scalar (a text, a 32-bit integer, a bool or a float), and
// whether every one is a number (the same less the text).
struct ScalarFieldsCheck {
    bool scalars = true;
    bool numbers = true;
    template <class C, class M>
    constexpr void operator()(std::string_view, M C::*, MetaSyncFieldOpts = MetaSyncFieldOpts::NONE) {
        const bool number = std::same_as<M, std::int32_t> || std::same_as<M, std::uint32_t> ||
                            std::same_as<M, bool> || std::same_as<M, float>;
        numbers = numbers && number;
        scalars = scalars && (number || std::same_as<M, std::string>);
    }
};

template <class T>
constexpr detail::ScalarFieldsCheck CheckScalarFields() {
    ScalarFieldsCheck check;
    T::Fields(check);
    return check;
}

template <class T>
constexpr FieldCounter CountFields() {
    FieldCounter counter;
    T::Fields(counter);
    return counter;
}

// Applies `sync` (field, options) to every declared field of `record`; an error raised on the way
// gets the record class and field name added to its place (MetagenError::Path).
template <class T, class Sync>
struct FieldSyncer {
    T& record;
    Sync sync;
    template <class C, class M>
    void operator()(std::string_view name, M C::*member, MetaSyncFieldOpts opts = MetaSyncFieldOpts::NONE) {
        try {
            sync(record.*member, opts);
        } catch (MetagenError& error) {
            error.AddField(T::TYPE_NAME, name);
            throw;
        }
    }
};

// Flattened: a record's fields, and when writing its nested records and lists too, become one
// piece of straight code per record type, without a call per field or per list element.
template <class T, class Sync>
[[gnu::flatten]] void VisitFields(T& record, Sync sync) {
    FieldSyncer<T, Sync> syncer{record, std::move(sync)};
    T::Fields(syncer);
}

}  // namespace detail

// A record whose declared fields are all scalars.
template <class T>
concept HasOnlyScalarFields = DeclaresFields<T> && detail::CheckScalarFields<T>()
.scalars;
template <class T>
concept HasOnlyNumberFields = DeclaresFields<T> && detail::CheckScalarFields<T>()
.numbers;

// The number of declared fields, and of those not marked SKIP_NOT_IN_MASK.
template <DeclaresFields T>
constexpr std::int32_t FieldCount() {
    return detail::CountFields<T>().all;
}
template <DeclaresFields T>
constexpr std::int32_t WritableFieldCount() {
    return detail::CountFields<T>().writable;
}

}  // namespace metagen
