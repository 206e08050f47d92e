#pragma once

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldContext.h"

namespace engine {

// How one kind of field value reads from JSON, writes to JSON and copies. Each kind gives its own
// FieldCodec<T> with
//     static void Read(const nlohmann::json&, T&, ReadContext&);   // raises ReflectError
//     static nlohmann::json Write(const T&, WriteContext&);
//     static void Copy(const T& from, T& to, CopyContext&);
// The kinds live in the *Codec.h headers; FieldCodecs.h includes them all.
template <class T>
struct FieldCodec;

template <class T>
concept HasFieldCodec = requires {
    sizeof(FieldCodec<T>);
};

template <class T>
void ReadField(const nlohmann::json& json, T& value, ReadContext& context) {
    static_assert(HasFieldCodec<T>, "this field type has no FieldCodec: include FieldCodecs.h or add one");
    FieldCodec<T>::Read(json, value, context);
}

template <class T>
nlohmann::json WriteField(const T& value, WriteContext& context) {
    static_assert(HasFieldCodec<T>, "this field type has no FieldCodec: include FieldCodecs.h or add one");
    return FieldCodec<T>::Write(value, context);
}

template <class T>
void CopyField(const T& from, T& to, CopyContext& context) {
    static_assert(HasFieldCodec<T>, "this field type has no FieldCodec: include FieldCodecs.h or add one");
    FieldCodec<T>::Copy(from, to, context);
}

}  // namespace engine
