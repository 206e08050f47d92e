#include "engine/render/SeaGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Lines from `from` (exclusive) outwards by `direction` until the extent, each step `growth` times
// the one before.
void AddGrowingLines(std::vector<float>& lines, float from, float direction, float cell, float growth,
                     float extent) {
    float step = cell;
    float at = from;
    while (true) {
        step *= growth;
        at += direction * step;
        if (std::abs(at) >= extent) {
            lines.push_back(direction * extent);
            return;
        }
        lines.push_back(at);
    }
}

}  // namespace

std::vector<float> SeaGridLines(float fineFrom, float fineTo, float cell, float growth, float extent) {
    growth = std::max(growth, 1.0f);
    const auto first = static_cast<std::int64_t>(std::ceil(fineFrom / cell));
    const auto last = static_cast<std::int64_t>(std::floor(fineTo / cell));
    std::vector<float> ahead;
    for (std::int64_t i = first; i <= last; ++i) ahead.push_back(static_cast<float>(i) * cell);
    std::vector<float> behind;
    AddGrowingLines(behind, ahead.front(), -1, cell, growth, extent);
    AddGrowingLines(ahead, ahead.back(), 1, cell, growth, extent);
    std::vector<float> lines(behind.rbegin(), behind.rend());
    lines.insert(lines.end(), ahead.begin(), ahead.end());
    return lines;
}

Mesh MakeSeaGrid(const SeaGridLayout& layout) {
    const std::vector<float> xs =
        SeaGridLines(layout.fineX.x, layout.fineX.y, layout.cell, layout.growth, layout.extent);
    const std::vector<float> zs =
        SeaGridLines(layout.fineZ.x, layout.fineZ.y, layout.cell, layout.growth, layout.extent);
    Mesh grid;
    grid.vertices.reserve(xs.size() * zs.size());
    for (const float z : zs)
        for (const float x : xs) grid.vertices.push_back({{x, 0, z}, {0, 1, 0}, {1, 1, 1}});
    const auto columns = static_cast<std::uint32_t>(xs.size());
    for (std::uint32_t row = 0; row + 1 < zs.size(); ++row)
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t a = row * columns + column, b = a + 1, c = a + columns, d = c + 1;
            // cross(c - a, d - a) and cross(d - a, b - a) both point up.
            grid.indices.insert(grid.indices.end(), {a, c, d, a, d, b});
        }
    return grid;
}

}  // namespace engine
