#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "metagen/meta/json/JsonRecordError.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace metagen {

// JSON with object keys kept in insertion order, so that a record's keys read in sync order.
using Json = nlohmann::ordered_json;

// Records as JSON objects keyed by their own field names in sync order, driven by the same field
// declaration as syncFields: strings, numbers and bools as such, a nested record as an object, a
// list as an array. Floats are written in their shortest exact decimal form; a NaN or infinity,
// which JSON cannot hold, is written as null and is not read back.

namespace detail {

// Where a value sits in the document being read: its JSON pointer, plus the field naming it.
struct JsonPlace {
    std::string_view record;
    std::string_view field;
    std::string pointer;
};

[[noreturn]] void ThrowJson(const JsonPlace& place, const std::string& problem);
std::string JsonTypeOf(const Json& value);

Json FloatToJson(float value);

inline Json ToJsonValue(const std::string& value) {
    return value;
}
inline Json ToJsonValue(std::int32_t value) {
    return value;
}
inline Json ToJsonValue(std::uint32_t value) {
    return value;
}
inline Json ToJsonValue(bool value) {
    return value;
}
inline Json ToJsonValue(float value) {
    return FloatToJson(value);
}

void FromJsonValue(const Json& json, std::string& value, const JsonPlace& place);
void FromJsonValue(const Json& json, std::int32_t& value, const JsonPlace& place);
void FromJsonValue(const Json& json, std::uint32_t& value, const JsonPlace& place);
void FromJsonValue(const Json& json, bool& value, const JsonPlace& place);
void FromJsonValue(const Json& json, float& value, const JsonPlace& place);

template <DeclaresFields T>
Json RecordToJson(const T& record);
template <DeclaresFields T>
void RecordFromJson(const Json& json, T& record, const std::string& pointer);

template <DeclaresFields R>
Json ToJsonValue(const R& record) {
    return RecordToJson(record);
}
template <DeclaresFields R>
Json ToJsonValue(const std::shared_ptr<R>& record) {
    if (!record) throw MetagenError("absent record");
    return RecordToJson(*record);
}
template <class E>
Json ToJsonValue(const std::vector<E>& list) {
    Json array = Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            array.push_back(ToJsonValue(list[i]));
        } catch (MetagenError& error) {
            error.AddIndex(i);
            throw;
        }
    }
    return array;
}

template <DeclaresFields R>
void FromJsonValue(const Json& json, R& record, const JsonPlace& place) {
    RecordFromJson(json, record, place.pointer);
}
template <DeclaresFields R>
void FromJsonValue(const Json& json, std::shared_ptr<R>& record, const JsonPlace& place) {
    auto made = std::make_shared<R>();
    RecordFromJson(json, *made, place.pointer);
    record = std::move(made);
}
template <class E>
void FromJsonValue(const Json& json, std::vector<E>& list, const JsonPlace& place) {
    if (!json.is_array()) ThrowJson(place, "expected an array, got " + JsonTypeOf(json));
    std::vector<E> result;
    result.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        E element{};
        FromJsonValue(json[i], element, {place.record, place.field, place.pointer + "/" + std::to_string(i)});
        result.push_back(std::move(element));
    }
    list = std::move(result);
}

template <class T>
struct JsonWriter {
    const T& record;
    Json& object;
    template <class C, class M>
    void operator()(std::string_view name, M C::*member, MetaSyncFieldOpts = MetaSyncFieldOpts::NONE) {
        try {
            object[std::string(name)] = ToJsonValue(record.*member);
        } catch (MetagenError& error) {
            error.AddField(T::TYPE_NAME, name);
            throw;
        }
    }
};

template <class T>
struct JsonReader {
    const Json& object;
    T& record;
    const std::string& pointer;
    template <class C, class M>
    void operator()(std::string_view name, M C::*member, MetaSyncFieldOpts = MetaSyncFieldOpts::NONE) {
        const std::string key(name);
        const JsonPlace place{T::TYPE_NAME, name, pointer + "/" + key};
        const auto found = object.find(key);
        if (found == object.end()) ThrowJson({T::TYPE_NAME, name, pointer}, "missing field \"" + key + "\"");
        FromJsonValue(*found, record.*member, place);
    }
};

struct FieldNameFinder {
    std::string_view wanted;
    bool found = false;
    template <class C, class M>
    void operator()(std::string_view name, M C::*, MetaSyncFieldOpts = MetaSyncFieldOpts::NONE) {
        found = found || name == wanted;
    }
};

template <DeclaresFields T>
Json RecordToJson(const T& record) {
    Json object = Json::object();
    JsonWriter<T> writer{record, object};
    T::Fields(writer);
    return object;
}

template <DeclaresFields T>
void RecordFromJson(const Json& json, T& record, const std::string& pointer) {
    if (!json.is_object())
        ThrowJson({T::TYPE_NAME, {}, pointer}, "expected an object, got " + JsonTypeOf(json));
    for (const auto& item : json.items()) {
        FieldNameFinder finder{item.key()};
        T::Fields(finder);
        if (!finder.found)
            ThrowJson({T::TYPE_NAME, {}, pointer + "/" + item.key()}, "unknown field \"" + item.key() + "\"");
    }
    record.reset();
    JsonReader<T> reader{json, record, pointer};
    T::Fields(reader);
}

}  // namespace detail

// The record as a JSON object. An absent nested record class raises MetagenError naming its place.
template <DeclaresFields T>
Json ToJson(const T& record) {
    return detail::RecordToJson(record);
}

// Resets `record` and fills it from a JSON object that holds exactly its declared fields; anything
// else (an unknown or missing field, a wrong type, a number out of the field's range) raises
// JsonRecordError naming the record class, the field and the JSON pointer. The record may be left
// partly filled on error.
template <DeclaresFields T>
void FromJson(const Json& json, T& record) {
    detail::RecordFromJson(json, record, "");
}

}  // namespace metagen
