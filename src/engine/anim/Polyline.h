#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"

namespace engine {

// A line through an ordered list of world points, `width` world units wide, in `color`; the
// renderer draws it while the component is active and enabled (SetEnabled hides and shows it).
// Changes to the points show from the next rendered frame.
class Polyline : public Component {
public:
    std::vector<glm::vec3> points;
    Bounded<float, NonNegative> width = 0.1f;
    Color color;

    template <class V>
    static void Fields(V& v) {
        v("points", &Polyline::points);
        v("width", &Polyline::width);
        v("color", &Polyline::color);
    }

    std::size_t PointCount() const { return points.size(); }
    // Grows or cuts the list to `count` points; points added repeat the last one (the origin when
    // there was none), so the line shows no stray segment before they are set.
    void SetPointCount(std::size_t count);
    // The point at `index`; out of range: one error line, and the origin.
    glm::vec3 GetPoint(std::size_t index) const;
    // Out of range: one error line, nothing changes.
    void SetPoint(std::size_t index, const glm::vec3& point);
};

}  // namespace engine
