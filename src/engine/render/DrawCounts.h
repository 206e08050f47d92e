#pragma once

#include <cstdint>

namespace engine {

// Draw calls and triangles submitted, for measuring what a frame costs.
struct DrawCounts {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;

    void Add(std::int64_t drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
    DrawCounts& operator+=(const DrawCounts& other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        return *this;
    }
};

}  // namespace engine
