#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/Color.h"

namespace engine {

// A vertex of blended, unlit world geometry: position, sRGB colour with straight alpha, and a corner
// coordinate that rounds a billboard into a soft dot (zero for everything else).
struct ColorVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 corner;
};

// Triangles of vertex-coloured world geometry built on the CPU each frame: lines with width, flat
// discs, camera-facing particle squares. Building touches no GL, so it is testable headless.
class ColorBatch {
public:
    static constexpr int DISC_SIDES = 32;

    void Clear() { _vertices.clear(); }
    const std::vector<ColorVertex>& Vertices() const { return _vertices; }

    // A filled disc of `radius` around `centre`, lying in the plane whose normal is `normal` (zero:
    // straight up). Nothing for a radius of 0 or less.
    void AddDisc(const glm::vec3& centre, const glm::vec3& normal, float radius, const Color& color);
    // A ribbon `width` wide through the points, turned to face the camera at `eye`. Fewer than two
    // points, or a width of 0 or less, add nothing; repeated points are skipped.
    void AddLine(std::span<const glm::vec3> points, float width, const Color& color, const glm::vec3& eye);
    // A square of side `size` centred at `centre`, spanned by the camera's right and up axes, drawn
    // as a round soft-edged dot.
    void AddBillboard(const glm::vec3& centre, float size, const Color& color, const glm::vec3& right,
                      const glm::vec3& up);

private:
    void Add(const glm::vec3& position, const glm::vec4& color, glm::vec2 corner = {0, 0}) {
        _vertices.push_back({position, color, corner});
    }

    std::vector<ColorVertex> _vertices;
};

}  // namespace engine
