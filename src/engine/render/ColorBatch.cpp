/*
 * Builds flat-coloured shapes as triangles, each made of three consecutive Add calls. Discs and
 * lines pass only position and colour, while billboards also pass the corner each vertex belongs
 * to. A shape whose size is not above zero adds nothing. Lines and billboards depend on the view
 * through the eye position or the axes the caller gives, so they must be built again when the view
 * changes.
 */
#include "engine/render/ColorBatch.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

glm::vec4 Rgba(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// Any unit vector perpendicular to n.
glm::vec3 Perpendicular(const glm::vec3& n) {
    // The helper axis must not be nearly parallel to n, or the cross product would shrink towards
    // zero and could not be normalised. For n = (0, 1, 0) the X axis is used.
    const glm::vec3 other = std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(n, other));
}

}  // namespace

void ColorBatch::AddDisc(const glm::vec3& centre, const glm::vec3& normal, float radius, const Color& color) {
    // Written as a negation so that NaN is rejected as well.
    if (!(radius > 0)) return;
    const float length = glm::length(normal);
    // A zero normal has no direction and would divide by zero, so the disc then faces up.
    const glm::vec3 n = length > 0 ? normal / length : glm::vec3(0, 1, 0);
    const glm::vec3 u = Perpendicular(n), v = glm::cross(n, u);
    const glm::vec4 rgba = Rgba(color);
    for (int side = 0; side < DISC_SIDES; ++side) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(side) / DISC_SIDES;
        // The last side ends at a full turn, which closes the disc on its first edge point.
        const float a1 = glm::two_pi<float>() * static_cast<float>(side + 1) / DISC_SIDES;
        Add(centre, rgba);
        Add(centre + (u * std::cos(a0) + v * std::sin(a0)) * radius, rgba);
        Add(centre + (u * std::cos(a1) + v * std::sin(a1)) * radius, rgba);
    }
}

void ColorBatch::AddLine(std::span<const glm::vec3> points, float width, const Color& color,
                         const glm::vec3& eye) {
    if (points.size() < 2 || !(width > 0)) return;
    const glm::vec4 rgba = Rgba(color);
    const float half = width / 2;
    // Each kept point gets one pair of edge points, offset across the line and the view, so that
    // consecutive segments share their joints.
    std::vector<glm::vec3> left, right;
    glm::vec3 previousSide{0, 0, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours and an end point from its only
        // one: of three points, the middle one uses the line from the first to the third.
        const glm::vec3 from = points[i > 0 ? i - 1 : i];
        const glm::vec3 to = points[i + 1 < points.size() ? i + 1 : i];
        const glm::vec3 along = to - from;
        const glm::vec3 toEye = eye - points[i];
        glm::vec3 side = glm::cross(along, toEye);
        const float length = glm::length(side);
        // The side vanishes when neighbours coincide or the line points at the eye. The last good
        // side is then reused; before there is one, the point is dropped, so left and right may
        // hold fewer entries than points.
        if (length < 1e-6f) {
            if (glm::length(previousSide) == 0) continue;
            side = previousSide;
        } else {
            side /= length;
        }
        previousSide = side;
        left.push_back(points[i] - side * half);
        right.push_back(points[i] + side * half);
    }
    // Counts the kept pairs, not the points. Writing i + 1 < size keeps an empty list from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        Add(left[i], rgba);
        Add(right[i], rgba);
        Add(right[i + 1], rgba);
        Add(left[i], rgba);
        Add(right[i + 1], rgba);
        Add(left[i + 1], rgba);
    }
}

void ColorBatch::AddBillboard(const glm::vec3& centre, float size, const Color& color, const glm::vec3& right,
                              const glm::vec3& up) {
    if (!(size > 0)) return;
    const glm::vec4 rgba = Rgba(color);
    const glm::vec3 r = right * (size / 2), u = up * (size / 2);
    // Two triangles sharing a diagonal. Corners run from -1 to 1 and scale half the size, so a
    // size of 2 with unit axes reaches 1 to each side of the centre.
    const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2 corner : corners) Add(centre + r * corner.x + u * corner.y, rgba, corner);
}

}  // namespace engine
