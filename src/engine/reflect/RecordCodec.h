#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Reflected.h"

namespace engine {

namespace detail {

template <class T>
struct FieldReader {
    const nlohmann::json& json;
    T& object;
    ReadContext& context;
    std::size_t found = 0;

    template <class C, class M>
    void operator()(std::string_view name, M C::*member) {
        const auto it = json.find(name);
        if (it == json.end()) return;
        ++found;
        JsonPointer::Scope scope(context.pointer, name);
        ReadField(*it, object.*member, context);
    }
};

struct FieldNameMatcher {
    std::string_view key;
    std::string names;
    bool matched = false;

    template <class C, class M>
    void operator()(std::string_view name, M C::*) {
        matched = matched || name == key;
        names.append(names.empty() ? "" : ", ").append(name);
    }
};

template <class T>
struct FieldWriter {
    const T& object;
    nlohmann::json& json;
    WriteContext& context;

    template <class C, class M>
    void operator()(std::string_view name, M C::*member) {
        JsonPointer::Scope scope(context.pointer, name);
        json[std::string(name)] = WriteField(object.*member, context);
    }
};

template <class T>
struct FieldCopier {
    const T& from;
    T& to;
    CopyContext& context;

    template <class C, class M>
    void operator()(std::string_view, M C::*member) {
        CopyField(from.*member, to.*member, context);
    }
};

// Raises the error for the first key of `json` that is neither a field of T nor one of `otherKeys`,
// unless `found` fields account for every key.
template <Reflected T>
void CheckKnownKeys(const nlohmann::json& json, std::size_t found, ReadContext& context,
                    std::initializer_list<std::string_view> otherKeys) {
    std::size_t others = 0;
    for (std::string_view key : otherKeys) others += json.contains(key) ? 1 : 0;
    if (found + others == json.size()) return;
    for (const auto& [key, value] : json.items()) {
        FieldNameMatcher matcher{key, {}, false};
        VisitFields<T>(matcher);
        bool other = false;
        for (std::string_view name : otherKeys) other = other || name == key;
        if (matcher.matched || other) continue;
        JsonPointer::Scope scope(context.pointer, std::string_view(key));
        context.Fail("unknown field; expected one of: " +
                     (matcher.names.empty() ? "(no fields)" : matcher.names));
    }
}

}  // namespace detail

// Reads the fields of `object` that `json` names; fields it leaves out keep their values. A key
// that is neither a field of T nor one of `otherKeys` (keys the caller reads itself, such as a
// component's "type") is an error naming the key and the fields there are.
template <Reflected T>
void ReadFields(const nlohmann::json& json, T& object, ReadContext& context,
                std::initializer_list<std::string_view> otherKeys = {}) {
    if (!json.is_object()) context.FailExpected("an object", json);
    detail::FieldReader<T> reader{json, object, context, 0};
    VisitFields<T>(reader);
    detail::CheckKnownKeys<T>(json, reader.found, context, otherKeys);
}

// Writes every field of `object`, defaults included, into the JSON object `json`.
template <Reflected T>
void WriteFields(const T& object, nlohmann::json& json, WriteContext& context) {
    detail::FieldWriter<T> writer{object, json, context};
    VisitFields<T>(writer);
}

template <Reflected T>
void CopyFields(const T& from, T& to, CopyContext& context) {
    detail::FieldCopier<T> copier{from, to, context};
    VisitFields<T>(copier);
}

// A nested plain record is a JSON object of its fields.
template <Reflected T>
struct FieldCodec<T> {
    static void Read(const nlohmann::json& json, T& value, ReadContext& context) {
        ReadFields(json, value, context);
    }
    static nlohmann::json Write(const T& value, WriteContext& context) {
        auto json = nlohmann::json::object();
        WriteFields(value, json, context);
        return json;
    }
    static void Copy(const T& from, T& to, CopyContext& context) { CopyFields(from, to, context); }
};

}  // namespace engine
