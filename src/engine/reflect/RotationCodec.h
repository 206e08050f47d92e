#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Rotation.h"
#include "engine/reflect/VectorCodec.h"

namespace engine {

// A rotation is written as Euler degrees [pitch X, yaw Y, roll Z] (roll applied first, then pitch,
// then yaw) and held as a quaternion.
template <glm::qualifier Q>
struct FieldCodec<glm::qua<float, Q>> {
    using Rotation = glm::qua<float, Q>;

    static void Read(const nlohmann::json& json, Rotation& value, ReadContext& context) {
        glm::vec3 degrees;
        ReadField(json, degrees, context);
        value = EulerToRotation(degrees);
    }
    static nlohmann::json Write(const Rotation& value, WriteContext& context) {
        return WriteField(RotationToEuler(value), context);
    }
    static void Copy(const Rotation& from, Rotation& to, CopyContext&) { to = from; }
};

}  // namespace engine
