/*
 * Converts colours between JSON and memory. Reading takes either hexadecimal text, handed to
 * Color::FromHex, or an array of four numbers, each handed to the float codec; writing always
 * gives the array. Dividing a byte by 255 is left to the text form: array numbers are taken as
 * they are.
 */
#pragma once

#include <string>

#include "engine/reflect/Color.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/ScalarCodecs.h"

namespace engine {

// A colour reads from "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] and writes as [r, g, b, a], which
// keeps every channel exactly.
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& json, Color& value, ReadContext& context) {
        static constexpr const char* EXPECTED = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";
        if (json.is_string()) {
            const auto color = Color::FromHex(json.get_ref<const std::string&>());
            if (!color)
                context.Fail(std::string("expected ") + EXPECTED + ", got \"" + json.get<std::string>() +
                             "\"");
            value = *color;
            return;
        }
        // The size must be known before the loop, since indexing a const JSON array past its end
        // is undefined.
        if (!json.is_array() || json.size() != 4) context.FailExpected(EXPECTED, json);
        Color read;
        float* channels[] = {&read.r, &read.g, &read.b, &read.a};
        for (std::size_t i = 0; i < 4; ++i) {
            // Adds the channel's index to the error place, so a bad blue value is reported at "/2"
            // below the field.
            JsonPointer::Scope scope(context.pointer, i);
            ReadField(json[i], *channels[i], context);
        }
        // Assigned only after all four channels were read, so a failure leaves the old colour
        // whole.
        value = read;
    }
    static nlohmann::json Write(const Color& value, WriteContext& context) {
        return nlohmann::json::array({WriteField(value.r, context), WriteField(value.g, context),
                                      WriteField(value.b, context), WriteField(value.a, context)});
    }
    static void Copy(const Color& from, Color& to, CopyContext&) { to = from; }
};

}  // namespace engine
