#pragma once

#include "engine/render/GlApi.h"

#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

// A Mesh uploaded to GL: vertex array, vertex and index buffers. Needs a current context.
class GlMesh {
public:
    explicit GlMesh(const Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Puts another mesh's triangles in place of the ones it holds.
    void Upload(const Mesh& mesh);
    // Draws every triangle with the program in use.
    void Draw() const;
    std::int64_t TriangleCount() const { return _indexCount / 3; }

private:
    GLuint _vertexArray = 0, _vertices = 0, _indices = 0;
    GLsizei _indexCount = 0;
};

}  // namespace engine
