/*
 * Reads and writes a curve as its plain key list, leaving the keys themselves to the list and
 * record codecs, and adds a check of their time order.
 */
#pragma once

#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/ListCodec.h"
#include "engine/reflect/RecordCodec.h"

namespace engine {

// A curve is a JSON array of keys, {"time", "value", "inTangent", "outTangent"}, in time order.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const nlohmann::json& json, AnimationCurve& value, ReadContext& context) {
        std::vector<Keyframe> keys;
        ReadField(json, keys, context);
        // Starts at the second key, so lists of none or one pass. Times 0, 1, 1 pass too; 0, 2, 1
        // fail at "/2/time". The check must come before the curve is built, because its
        // constructor would silently sort the keys.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (keys[i].time < keys[i - 1].time) {
                JsonPointer::Scope key(context.pointer, i);
                JsonPointer::Scope time(context.pointer, std::string_view("time"));
                context.Fail("expected keys in time order, got a key earlier than the one before it");
            }
        }
        value = AnimationCurve(std::move(keys));
    }
    static nlohmann::json Write(const AnimationCurve& value, WriteContext& context) {
        return WriteField(value.Keys(), context);
    }
    static void Copy(const AnimationCurve& from, AnimationCurve& to, CopyContext&) { to = from; }
};

}  // namespace engine
