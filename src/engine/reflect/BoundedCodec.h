#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/reflect/Bounded.h"
#include "engine/reflect/ScalarCodecs.h"

namespace engine {

// A bounded number reads as its plain number, then must lie within its bounds.
template <class T, class Bounds>
struct FieldCodec<Bounded<T, Bounds>> {
    static void Read(const nlohmann::json& json, Bounded<T, Bounds>& value, ReadContext& context) {
        T read{};
        ReadField(json, read, context);
        if (!Bounds::Accepts(static_cast<double>(read)))
            context.Fail(fmt::format("expected {} {}, got {}", std::is_integral_v<T> ? "an integer" : "a number",
                                     Bounds::EXPECTED, json.dump()));
        value = read;
    }
    static nlohmann::json Write(const Bounded<T, Bounds>& value, WriteContext& context) {
        return WriteField(value.Get(), context);
    }
    static void Copy(const Bounded<T, Bounds>& from, Bounded<T, Bounds>& to, CopyContext&) { to = from; }
};

}  // namespace engine
