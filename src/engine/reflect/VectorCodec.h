/*
 * Reads and writes glm vectors as JSON arrays, handing each component to the codec of its element
 * type and extending the JSON pointer while reading, so an error names the component that failed.
 */
#pragma once

#include <string>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/FieldCodec.h"

namespace engine {

// A glm vector is a JSON array of exactly its component count: [x, y, z].
template <glm::length_t N, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<N, T, Q>> {
    using Vector = glm::vec<N, T, Q>;

    static void Read(const nlohmann::json& json, Vector& value, ReadContext& context) {
        const std::string expected = fmt::format("an array of {} numbers", N);
        if (!json.is_array()) context.FailExpected(expected, json);
        // For a vec3, a two-element array gives "expected an array of 3 numbers, got an array of
        // 2".
        if (json.size() != static_cast<std::size_t>(N)) {
            context.Fail(fmt::format("expected {}, got an array of {}", expected, json.size()));
        }
        // Components go into a temporary first, so a failure at the third one leaves the caller's
        // value as it was.
        Vector read{};
        for (glm::length_t i = 0; i < N; ++i) {
            JsonPointer::Scope scope(context.pointer, static_cast<std::size_t>(i));
            ReadField(json[static_cast<std::size_t>(i)], read[i], context);
        }
        value = read;
    }
    static nlohmann::json Write(const Vector& value, WriteContext& context) {
        auto json = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i) json.push_back(WriteField(value[i], context));
        return json;
    }
    static void Copy(const Vector& from, Vector& to, CopyContext&) { to = from; }
};

}  // namespace engine
