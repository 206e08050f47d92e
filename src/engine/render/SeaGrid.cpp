#include "engine/render/SeaGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/matrix.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

// Lines from `from` (exclusive) outwards by `direction` until one reaches `bound`, each step
// `growth` times the one before, the first `growth` times `step`.
void AddGrowingLines(std::vector<float>& lines, float from, float direction, float step, float growth,
                     float bound) {
    float at = from;
    while (direction * (at - bound) < 0) {
        step *= growth;
        at += direction * step;
        lines.push_back(at);
    }
}

// Convex hull of points, counter-clockwise (monotone chain); duplicates dropped.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    const auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const glm::vec2 p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// The x range of a convex outline within the band from z0 to z1; empty (min > max) when it misses.
glm::vec2 RangeWithin(std::span<const glm::vec2> outline, float z0, float z1) {
    glm::vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const auto take = [&](float x) { range = {std::min(range.x, x), std::max(range.y, x)}; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.y >= z0 && a.y <= z1) take(a.x);
        // Where the edge crosses either side of the band.
        for (const float z : {z0, z1})
            if ((a.y - z) * (b.y - z) < 0) take(a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y));
    }
    return range;
}

// The farthest rows and columns take every 2^6-th fine line at most.
constexpr int MAX_COARSE_LEVEL = 6;

// How coarse the fine span is this far from the camera's spot: every 2^level-th line, the level
// growing by one each time the distance doubles past the reach.
int CoarseLevel(float distance, float reach) {
    int level = 0;
    for (; distance >= reach && level < MAX_COARSE_LEVEL; reach *= 2) ++level;
    return level;
}

bool OnLevel(float line, float cell, int level) {
    return std::llround(line / cell) % (std::int64_t{1} << level) == 0;
}

}  // namespace

std::vector<float> SeaGridLines(float fineFrom, float fineTo, float cell, float growth, float low, float high,
                                float around, float reach) {
    growth = std::max(growth, 1.0f);
    auto first = static_cast<std::int64_t>(std::ceil(fineFrom / cell));
    auto last = static_cast<std::int64_t>(std::floor(fineTo / cell));
    // A span too short to hold a multiple of the cell still has one line.
    if (last < first) last = first;
    const auto levelAt = [&](float line) { return CoarseLevel(std::abs(line - around), reach); };
    std::vector<float> ahead;
    for (std::int64_t i = first; i <= last; ++i) {
        const float line = static_cast<float>(i) * cell;
        if (i == first || i == last || OnLevel(line, cell, levelAt(line))) ahead.push_back(line);
    }
    // The growing steps go on from the span's coarsest step on each side.
    const auto stepAt = [&](float line) {
        return cell * static_cast<float>(std::int64_t{1} << levelAt(line));
    };
    std::vector<float> behind;
    AddGrowingLines(behind, ahead.front(), -1, stepAt(ahead.front()), growth, low);
    AddGrowingLines(ahead, ahead.back(), 1, stepAt(ahead.back()), growth, high);
    std::vector<float> lines(behind.rbegin(), behind.rend());
    lines.insert(lines.end(), ahead.begin(), ahead.end());
    // Only from the last line at or below `low` to the first at or above `high`.
    const auto from = std::upper_bound(lines.begin(), lines.end(), low);
    const auto to = std::lower_bound(lines.begin(), lines.end(), high);
    return {from == lines.begin() ? from : from - 1, to == lines.end() ? to : to + 1};
}

std::vector<glm::vec2> SeaFootprint(const glm::mat4& worldToClip, float height, float lift) {
    const glm::mat4 toWorld = glm::inverse(worldToClip);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 at = toWorld * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[static_cast<std::size_t>(i)] = glm::vec3(at) / at.w;
    }
    const float low = height - lift, high = height + lift;
    std::vector<glm::vec2> points;
    for (const glm::vec3& corner : corners)
        if (corner.y >= low && corner.y <= high) points.push_back({corner.x, corner.z});
    // The frustum's twelve edges join corners that differ in one device axis.
    for (int a = 0; a < 8; ++a)
        for (const int axis : {1, 2, 4}) {
            if (a & axis) continue;
            const glm::vec3 p = corners[static_cast<std::size_t>(a)],
                            q = corners[static_cast<std::size_t>(a | axis)];
            for (const float y : {low, high})
                if ((p.y - y) * (q.y - y) < 0) {
                    const glm::vec3 at = p + (q - p) * ((y - p.y) / (q.y - p.y));
                    points.push_back({at.x, at.z});
                }
        }
    return ConvexHull(std::move(points));
}

Mesh MakeSeaGrid(const SeaGridLayout& layout, std::span<const glm::vec2> footprint, glm::vec2 camera,
                 glm::vec2 centre, float margin) {
    Mesh grid;
    if (footprint.empty()) return grid;
    glm::vec2 low = footprint.front(), high = footprint.front();
    for (const glm::vec2 point : footprint) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    low -= margin;
    high += margin;
    // Lines around the water's object, the fine span where the camera is.
    const glm::vec2 from = camera - centre;
    // Every fine column stays, since the near rows need them all; each row thins its own below.
    const std::vector<float> xs =
        SeaGridLines(from.x + layout.fineX.x, from.x + layout.fineX.y, layout.cell, layout.growth,
                     low.x - centre.x, high.x - centre.x, from.x, std::numeric_limits<float>::infinity());
    const std::vector<float> zs =
        SeaGridLines(from.y + layout.fineZ.x, from.y + layout.fineZ.y, layout.cell, layout.growth,
                     low.y - centre.y, high.y - centre.y, from.y, layout.rowReach);
    std::vector<std::uint32_t> vertexAt(xs.size() * zs.size(), std::numeric_limits<std::uint32_t>::max());
    const auto vertex = [&](std::size_t row, std::size_t column) {
        std::uint32_t& index = vertexAt[row * xs.size() + column];
        if (index == std::numeric_limits<std::uint32_t>::max()) {
            index = static_cast<std::uint32_t>(grid.vertices.size());
            grid.vertices.push_back({{xs[column], 0, zs[row]}, {0, 1, 0}, {1, 1, 1}});
        }
        return index;
    };
    // How coarse each row's columns are, by the row's nearest edge.
    const float fineFrom = from.x + layout.fineX.x - 1e-3f, fineTo = from.x + layout.fineX.y + 1e-3f;
    const auto levelOf = [&](std::size_t row) {
        const float near = zs[row] <= from.y && from.y <= zs[row + 1]
                               ? 0
                               : std::min(std::abs(zs[row] - from.y), std::abs(zs[row + 1] - from.y));
        return CoarseLevel(near, layout.fineReach);
    };
    const auto kept = [&](std::size_t column, int level) {
        return column == 0 || column + 1 == xs.size() || xs[column] < fineFrom || xs[column] > fineTo ||
               OnLevel(xs[column], layout.cell, level);
    };
    std::vector<int> levels(zs.size() - 1);
    for (std::size_t row = 0; row + 1 < zs.size(); ++row) levels[row] = levelOf(row);
    std::vector<std::uint32_t> bottom, top;
    for (std::size_t row = 0; row + 1 < zs.size(); ++row) {
        const glm::vec2 range =
            RangeWithin(footprint, zs[row] + centre.y - margin, zs[row + 1] + centre.y + margin);
        if (range.x > range.y) continue;
        // Each edge between two rows has the finer row's vertices, which the coarser row's cells take
        // into their sides, so that no crack opens where the waves lift them.
        const int level = levels[row];
        const int bottomLevel = row > 0 ? std::min(level, levels[row - 1]) : level;
        const int topLevel = row + 2 < zs.size() ? std::min(level, levels[row + 1]) : level;
        // The cells that overlap [range.x - margin, range.y + margin].
        const float left = range.x - margin - centre.x, right = range.y + margin - centre.x;
        auto column = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), left) - xs.begin());
        column = column > 0 ? column - 1 : 0;
        while (column > 0 && !kept(column, level)) --column;
        while (column + 1 < xs.size() && xs[column] < right) {
            std::size_t end = column + 1;
            while (!kept(end, level)) ++end;
            bottom.clear();
            top.clear();
            for (std::size_t at = column; at <= end; ++at) {
                if (kept(at, bottomLevel)) bottom.push_back(vertex(row, at));
                if (kept(at, topLevel)) top.push_back(vertex(row + 1, at));
            }
            // Zipped from left to right along both edges, each triangle wound to face up; a plain cell
            // gets the two triangles of old, split from its lower left to its upper right corner.
            std::size_t b = 0, t = 0;
            while (b + 1 < bottom.size() || t + 1 < top.size()) {
                const bool alongBottom = t + 1 == top.size() ||
                                         (b + 1 < bottom.size() && grid.vertices[bottom[b + 1]].position.x <
                                                                       grid.vertices[top[t + 1]].position.x);
                if (alongBottom) {
                    grid.indices.insert(grid.indices.end(), {bottom[b], top[t], bottom[b + 1]});
                    ++b;
                } else {
                    grid.indices.insert(grid.indices.end(), {bottom[b], top[t], top[t + 1]});
                    ++t;
                }
            }
            column = end;
        }
    }
    return grid;
}

}  // namespace engine
