/*
 * Resizes, reads and writes a line's point list, logging an error for an index past its end.
 */
#include "engine/anim/Polyline.h"

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {
namespace {

void ReportRange(const Component& line, std::size_t index, std::size_t count) {
    support::PlatformLog::Error(
        fmt::format("Polyline on \"{}\": no point {}, it has {}; set the point count first",
                    line.GetSceneObject().Name(), index, count));
}

}  // namespace

void Polyline::SetPointCount(std::size_t count) {
    // Copied before the resize changes which point is last: growing (1,0,0), (2,0,0) to four
    // points adds (2,0,0) twice. When the list is cut, it goes unused.
    const glm::vec3 fill = points.empty() ? glm::vec3(0, 0, 0) : points.back();
    points.resize(count, fill);
}

glm::vec3 Polyline::GetPoint(std::size_t index) const {
    if (index < points.size()) return points[index];
    ReportRange(*this, index, points.size());
    return {0, 0, 0};
}

void Polyline::SetPoint(std::size_t index, const glm::vec3& point) {
    // Writing never grows the list, so SetPointCount has to come before setting new points.
    if (index < points.size()) {
        points[index] = point;
        return;
    }
    ReportRange(*this, index, points.size());
}

}  // namespace engine
