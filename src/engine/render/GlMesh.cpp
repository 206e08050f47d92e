/*
 * Keeps a mesh in GL buffers and draws it as indexed triangles. The constructor makes the objects,
 * fills them through Upload and records the vertex layout once; later uploads replace the buffers'
 * contents under the same names, so that layout stays valid.
 */
#include "engine/render/GlMesh.h"

#include <cstddef>

namespace engine {

GlMesh::GlMesh(const Mesh& mesh) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    Upload(mesh);
    glBindVertexArray(_vertexArray);
    // The array buffer binding is not part of the vertex array: glVertexAttribPointer records
    // whichever buffer is bound at the call, so _vertices must be bound here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, tint)));
    glBindVertexArray(0);
}

void GlMesh::Upload(const Mesh& mesh) {
    _indexCount = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be bound first, and unbound afterwards
    // lest a later index buffer bind replace it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlMesh::Draw() const {
    glBindVertexArray(_vertexArray);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
