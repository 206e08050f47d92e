#pragma once

#include <span>

#include <glm/vec3.hpp>

namespace game {

// Sharks are solid: a shark's body keeps apart from the other sharks' bodies and out of the raft's
// standing segments. Horizontal only (x and z); the height is left as it is.
struct SharkClearance {
    // Half the least distance between two sharks' centres.
    static constexpr float SHARK_RADIUS = 0.7f;
    // How far a shark's centre keeps off a segment's edge; the head still reaches over the edge to
    // bite, as the eating positions lie 0.4 beyond it.
    static constexpr float SEGMENT_MARGIN = 0.35f;
    // Half the side of a segment's square footprint.
    static constexpr float SEGMENT_HALF_SIZE = 1.0f;

    // `position` moved the least way out of every segment's footprint (widened by SEGMENT_MARGIN)
    // after being pushed out to the least distance (2 * SHARK_RADIUS) from each other shark that is
    // too close. Segments win over sharks: the answer is never inside a
    // footprint, unless every way out of it lies in another footprint, when `previous` (the last
    // clear position) is kept.
    static glm::vec3 Resolve(glm::vec3 position, const glm::vec3& previous, std::span<const glm::vec3> sharks,
                             std::span<const glm::vec3> segments);
    // Whether `position` lies inside a widened footprint of one of `segments`.
    static bool InsideSegment(const glm::vec3& position, std::span<const glm::vec3> segments);
};

}  // namespace game
