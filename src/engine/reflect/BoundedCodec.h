#pragma once

#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/reflect/Bounded.h"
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

}  // namespace engine
