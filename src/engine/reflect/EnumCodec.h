#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/FieldCodec.h"

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// An enumeration becomes a field kind by declaring its names beside it, in its own namespace:
//
//     constexpr auto EnumNames(Segment) {
//         return std::to_array<engine::EnumName<Segment>>({{Segment::Middle, "Middle"}, ...});
//     }
//
// In JSON the value is its name; a value without a name cannot be written.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value).begin()->name } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(const nlohmann::json& json, E& value, ReadContext& context) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (const auto& entry : EnumNames(E{})) {
                if (entry.name == text) {
                    value = entry.value;
                    return;
                }
            }
        }
        std::string expected = "one of";
        for (const auto& entry : EnumNames(E{}))
            expected.append(expected.size() > 6 ? ", " : " ").append(entry.name);
        if (!json.is_string()) context.FailExpected(expected, json);
        context.Fail("expected " + expected + ", got \"" + json.get_ref<const std::string&>() + "\"");
    }
    static nlohmann::json Write(E value, WriteContext& context) {
        for (const auto& entry : EnumNames(E{})) {
            if (entry.value == value) return std::string(entry.name);
        }
        context.Fail("expected a value named in its EnumNames, got " +
                     std::to_string(static_cast<long long>(value)));
    }
    static void Copy(E from, E& to, CopyContext&) { to = from; }
};

}  // namespace engine
