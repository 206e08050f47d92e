/*
 * Works out where a shark's body may stand, as plain geometry on the x/z plane with no state of
 * its own. Resolve first applies the summed pushes from sharks that are too close, then takes the
 * pushed point to the nearest free side of a footprint it falls in. Sharks are not checked again
 * after that second step, so an exit may lie close to one.
 */
#include "game/sharks/SharkClearance.h"

#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {
namespace {

constexpr float REACH = SharkClearance::SEGMENT_HALF_SIZE + SharkClearance::SEGMENT_MARGIN;
// Exits lie this much beyond a footprint's side, so that rounding never leaves them on it.
constexpr float EXIT = REACH + 1e-3f;

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

bool Inside(const glm::vec2& p, const glm::vec2& centre) {
    return std::abs(p.x - centre.x) < REACH && std::abs(p.y - centre.y) < REACH;
}

// Each push is measured from the original p and then summed, so between several sharks the result
// can still be too close to one. A shark 1.0 away adds a push of 0.4, which makes the distance
// 1.4.
glm::vec2 AwayFromSharks(glm::vec2 p, std::span<const glm::vec3> sharks) {
    const float least = 2 * SharkClearance::SHARK_RADIUS;
    glm::vec2 push{0};
    for (const glm::vec3& other : sharks) {
        const glm::vec2 d = p - Flat(other);
        const float distance = glm::length(d);
        if (distance >= least) continue;
        // Coinciding centres give no direction, and dividing by 0 would spoil the position with
        // NaN, so +x stands in.
        const glm::vec2 away = distance > 0 ? d / distance : glm::vec2(1, 0);
        push += away * (least - distance);
    }
    return p + push;
}

}  // namespace

bool SharkClearance::InsideSegment(const glm::vec3& position, std::span<const glm::vec3> segments) {
    for (const glm::vec3& centre : segments)
        if (Inside(Flat(position), Flat(centre))) return true;
    return false;
}

glm::vec3 SharkClearance::Resolve(glm::vec3 position, const glm::vec3& previous,
                                  std::span<const glm::vec3> sharks, std::span<const glm::vec3> segments) {
    const glm::vec2 p = AwayFromSharks(Flat(position), sharks);
    const auto clear = [&](const glm::vec2& q) {
        for (const glm::vec3& centre : segments)
            if (Inside(q, Flat(centre))) return false;
        return true;
    };
    glm::vec2 best = p;
    if (!clear(p)) {
        // The exits are the four sides of each footprint the point lies in; the nearest clear one wins.
        float bestDistance = std::numeric_limits<float>::infinity();
        bool found = false;
        for (const glm::vec3& segment : segments) {
            const glm::vec2 c = Flat(segment);
            if (!Inside(p, c)) continue;
            const std::array<glm::vec2, 4> exits{glm::vec2{c.x + EXIT, p.y}, glm::vec2{c.x - EXIT, p.y},
                                                 glm::vec2{p.x, c.y + EXIT}, glm::vec2{p.x, c.y - EXIT}};
            for (const glm::vec2& exit : exits) {
                const float distance = glm::length(exit - p);
                // With one segment at (0, 0) and p at (1.2, 0.3), the +x exit (1.351, 0.3) is
                // 0.151 away and wins.
                if (distance < bestDistance && clear(exit)) {
                    bestDistance = distance;
                    best = exit;
                    found = true;
                }
            }
        }
        // The whole previous point is returned, so a change of height asked for in this call is
        // dropped too.
        if (!found) return previous;
    }
    return {best.x, position.y, best.y};
}

}  // namespace game
