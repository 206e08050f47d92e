#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metagen/meta/sync/BaseMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace test_records {

using metagen::MetaSyncFieldOpts;

// An unsigned number and a text.
class NumberAndText : public metagen::MetaRecord<NumberAndText, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "NumberAndText";
    std::uint32_t number = 0;
    std::string text;
    template <class V>
    static constexpr void Fields(V& v) {
        v("number", &NumberAndText::number);
        v("text", &NumberAndText::text);
    }
};

// Two numbers; the second may be missing from the input.
class OptionalTail : public metagen::MetaRecord<OptionalTail, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "OptionalTail";
    std::int32_t first = 0;
    std::int32_t second = 0;
    template <class V>
    static constexpr void Fields(V& v) {
        v("first", &OptionalTail::first);
        v("second", &OptionalTail::second, MetaSyncFieldOpts::SKIP_OPTIONAL);
    }
};

// Two numbers; the second is never synced.
class Masked : public metagen::MetaRecord<Masked, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "Masked";
    std::int32_t kept = 0;
    std::int32_t hidden = 0;
    template <class V>
    static constexpr void Fields(V& v) {
        v("kept", &Masked::kept);
        v("hidden", &Masked::hidden, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
};

// A nested record and a list, each optional.
class OptionalParts : public metagen::MetaRecord<OptionalParts, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "OptionalParts";
    std::uint32_t head = 0;
    NumberAndText nested;
    std::vector<NumberAndText> list;
    template <class V>
    static constexpr void Fields(V& v) {
        v("head", &OptionalParts::head);
        v("nested", &OptionalParts::nested, MetaSyncFieldOpts::SKIP_OPTIONAL);
        v("list", &OptionalParts::list, MetaSyncFieldOpts::SKIP_OPTIONAL);
    }
};

// Announces two fields but syncs one: a broken hand-written record.
class ShortWriter : public metagen::BaseMetaStruct {
public:
    std::int32_t getFieldsCount() const override { return 2; }
    std::int32_t getWritableFieldsCount() const override { return 2; }
    void syncFields(const metagen::MetaSyncContext& ctx) override { metagen::Meta::Sync(ctx, value); }
    std::int32_t value = 0;
};

// A NumberAndText whose hand-written sync writes only the number, so that writing it fails with
// HAS_LEFT_SPACE: the sync must reach it through its syncFields, never through the Fields it inherits.
class NumberOnly : public NumberAndText {
public:
    void syncFields(const metagen::MetaSyncContext& ctx) override { metagen::Meta::Sync(ctx, number); }
};

// A list of NumberOnly and a record class that may hold one.
class HoldsNumberOnly : public metagen::MetaRecord<HoldsNumberOnly, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "HoldsNumberOnly";
    std::vector<NumberOnly> list;
    std::shared_ptr<NumberAndText> shared = std::make_shared<NumberAndText>();
    template <class V>
    static constexpr void Fields(V& v) {
        v("list", &HoldsNumberOnly::list);
        v("shared", &HoldsNumberOnly::shared);
    }
};

}  // namespace test_records
