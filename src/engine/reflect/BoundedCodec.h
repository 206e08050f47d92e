#pragma once

#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/reflect/Bounded.h"
#include "engine/reflect/BoundedList.h"
#include "engine/reflect/ListCodec.h"
#include "engine/reflect/ScalarCodecs.h"
#include "engine/reflect/VectorCodec.h"

namespace engine {

// A bounded number reads as its plain number, then must lie within its bounds. A bounded glm
// vector reads as its plain vector, then each component must, and an error points at the component
// ("/size/1").
template <class T, class Bounds>
struct FieldCodec<Bounded<T, Bounds>> {
    static void Read(const nlohmann::json& json, Bounded<T, Bounds>& value, ReadContext& context) {
        T read{};
        ReadField(json, read, context);
        if constexpr (std::is_arithmetic_v<T>) {
            Check(read, json, context);
        } else {
            for (glm::length_t i = 0; i < T::length(); ++i) {
                JsonPointer::Scope scope(context.pointer, static_cast<std::size_t>(i));
                Check(read[i], json[static_cast<std::size_t>(i)], context);
            }
        }
        value = read;
    }
    static nlohmann::json Write(const Bounded<T, Bounds>& value, WriteContext& context) {
        return WriteField(value.Get(), context);
    }
    static void Copy(const Bounded<T, Bounds>& from, Bounded<T, Bounds>& to, CopyContext&) { to = from; }

private:
    template <class Number>
    static void Check(Number number, const nlohmann::json& json, ReadContext& context) {
        if (!Bounds::Accepts(static_cast<double>(number)))
            context.Fail(fmt::format("expected {} {}, got {}",
                                     std::is_integral_v<Number> ? "an integer" : "a number", Bounds::EXPECTED,
                                     json.dump()));
    }
};

// A bounded list reads as its plain list once its length is known to be within the bound, so that
// an overlong one is refused before any element is read.
template <class T, std::size_t MaxCount>
struct FieldCodec<BoundedList<T, MaxCount>> {
    using List = std::vector<T>;

    static void Read(const nlohmann::json& json, BoundedList<T, MaxCount>& value, ReadContext& context) {
        if (json.is_array() && json.size() > MaxCount)
            context.Fail(fmt::format("expected at most {} elements, got {}", MaxCount, json.size()));
        FieldCodec<List>::Read(json, static_cast<List&>(value), context);
    }
    static nlohmann::json Write(const BoundedList<T, MaxCount>& value, WriteContext& context) {
        return FieldCodec<List>::Write(value, context);
    }
    static void Copy(const BoundedList<T, MaxCount>& from, BoundedList<T, MaxCount>& to,
                     CopyContext& context) {
        FieldCodec<List>::Copy(from, static_cast<List&>(to), context);
    }
};

}  // namespace engine
