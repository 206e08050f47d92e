#pragma once

#include <glm/vec3.hpp>

#include "engine/camera/FieldCheck.h"
#include "engine/reflect/FieldCodecs.h"

namespace engine {

// How a virtual camera follows its target: it aims for the target's world position plus
// `followOffset` (world axes, world units) and closes the gap on each world axis with that axis's
// `damping`: the seconds in which 99 % of a gap to a standing target is closed, whatever the frame
// rate; 0 follows rigidly.
struct FollowBody {
    glm::vec3 followOffset{0, 0, -10};
    glm::vec3 damping{1, 1, 1};

    bool operator==(const FollowBody&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("followOffset", &FollowBody::followOffset);
        v("damping", &FollowBody::damping);
    }
};

// The share of a gap closed in `deltaTime` seconds with `damping` seconds (see FollowBody); 1 for a
// damping of 0 or less (or not a number).
float DampedShare(float damping, float deltaTime);

namespace detail {
void CheckFollowBody(const FollowBody& value, ReadContext& context);
}  // namespace detail

// Reads like any record, then refuses a negative damping on any axis.
template <>
struct FieldCodec<FollowBody> : detail::CheckedRecordCodec<FollowBody, &detail::CheckFollowBody> {};

}  // namespace engine
