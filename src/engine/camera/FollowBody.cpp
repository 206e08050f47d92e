#include "engine/camera/FollowBody.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/camera/FieldCheck.h"

namespace engine {

float DampedShare(float damping, float deltaTime) {
    // ln(100): after `damping` seconds a hundredth of the gap is left.
    constexpr float LN_100 = 4.605170186f;
    if (!(damping > 0)) return 1;
    return 1 - std::exp(-deltaTime * LN_100 / damping);
}

void detail::CheckFollowBody(const FollowBody& read, ReadContext& context) {
    const glm::vec3& d = read.damping;
    detail::CheckField(d.x >= 0 && d.y >= 0 && d.z >= 0, context, "damping",
                       "seconds of 0 or more on every axis", fmt::format("[{}, {}, {}]", d.x, d.y, d.z));
}

}  // namespace engine
