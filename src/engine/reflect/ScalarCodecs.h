/*
 * Moves booleans, integers, floating-point numbers and strings between JSON values and C++ fields,
 * one FieldCodec specialisation per kind of type. Read checks the JSON kind first and reports a
 * mismatch through the context, so a bad document ends in an error that the context can place.
 * Write and Copy pass values through unchanged, except that floating-point values are checked for
 * being finite and floats are converted before they are stored.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/reflect/FieldCodec.h"
#include "support/text/FloatText.h"

namespace engine {

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& json, bool& value, ReadContext& context) {
        // Without this check get<bool> would raise the JSON library's own exception instead of an
        // error from the context.
        if (!json.is_boolean()) context.FailExpected("a boolean", json);
        value = json.get<bool>();
    }
    static nlohmann::json Write(bool value, WriteContext&) { return value; }
    static void Copy(bool from, bool& to, CopyContext&) { to = from; }
};

// Integers must be whole JSON numbers inside the range of the field's type.
template <std::integral T>
requires(!std::same_as<T, bool>) struct FieldCodec<T> {
    static void Read(const nlohmann::json& json, T& value, ReadContext& context) {
        // The unsigned test must come first: is_number_integer is true for unsigned values too,
        // and a number above the int64 maximum would turn negative if it were read as int64.
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            // Compared as uint64, before the cast, so nothing wraps: for an int8 field 127 passes
            // and 200 fails instead of becoming -56.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) FailRange(context);
            value = static_cast<T>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (number < 0) FailRange(context);
            } else {
                // Both bounds matter for a signed field: for int8, -128 passes and -129 fails.
                if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
                    FailRange(context);
                }
            }
            value = static_cast<T>(number);
        } else if (json.is_number_float()) {
            context.Fail("expected an integer, got a fractional number");
        } else {
            context.FailExpected("an integer", json);
        }
    }
    static nlohmann::json Write(T value, WriteContext&) { return value; }
    static void Copy(T from, T& to, CopyContext&) { to = from; }

private:
    [[noreturn]] static void FailRange(ReadContext& context) {
        // The unary plus promotes narrow types to int, so that the bounds of a char field print as
        // numbers and not as characters.
        context.Fail(fmt::format("expected an integer in {}..{}, got one outside that range",
                                 +std::numeric_limits<T>::min(), +std::numeric_limits<T>::max()));
    }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(const nlohmann::json& json, T& value, ReadContext& context) {
        if (!json.is_number()) context.FailExpected("a number", json);
        // Whole numbers are accepted as well, so 3 reads as 3.0.
        value = json.get<T>();
    }
    // JSON has no NaN or infinity: such a value raises ReflectError instead of turning into null.
    static nlohmann::json Write(T value, WriteContext& context) {
        if (!std::isfinite(value)) context.Fail(fmt::format("expected a finite number, got {}", value));
        if constexpr (std::is_same_v<T, float>) {
            // Plain widening would store 0.1f as 0.10000000149011612, hence the helper for float;
            // a double needs no conversion.
            return support::ShortestDouble(value);
        } else {
            return value;
        }
    }
    static void Copy(T from, T& to, CopyContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& json, std::string& value, ReadContext& context) {
        if (!json.is_string()) context.FailExpected("a string", json);
        // get_ref refers to the string inside the document, so the text is copied just once, into
        // the field.
        value = json.get_ref<const std::string&>();
    }
    static nlohmann::json Write(const std::string& value, WriteContext&) { return value; }
    static void Copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
};

}  // namespace engine
