/*
 * Reads a set of GL state into members on construction and writes it back on destruction. A pass
 * that changes further state needs both a read in the constructor and a matching write in the
 * destructor.
 */
#include "engine/render/GlState.h"

namespace engine {

namespace {
void Set(GLenum capability, GLboolean on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}
}  // namespace

GlStateScope::GlStateScope() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_activeTexture);
    // A texture binding belongs to a unit, so the active unit is saved first and unit 0 selected
    // before its binding is read. The pass therefore starts with unit 0 active.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &_blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &_blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &_blendSrcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &_blendDstAlpha);
    _blend = glIsEnabled(GL_BLEND);
    _depthTest = glIsEnabled(GL_DEPTH_TEST);
    _cullFace = glIsEnabled(GL_CULL_FACE);
    _scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &_depthMask);
}

GlStateScope::~GlStateScope() {
    glUseProgram(static_cast<GLuint>(_program));
    glBindVertexArray(static_cast<GLuint>(_vertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(_arrayBuffer));
    // Unit 0 gets its texture back before the saved unit is reselected; had unit 3 been active,
    // the reverse order would bind the texture there.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_texture));
    glActiveTexture(static_cast<GLenum>(_activeTexture));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBlendFuncSeparate(static_cast<GLenum>(_blendSrcRgb), static_cast<GLenum>(_blendDstRgb),
                        static_cast<GLenum>(_blendSrcAlpha), static_cast<GLenum>(_blendDstAlpha));
    Set(GL_BLEND, _blend);
    Set(GL_DEPTH_TEST, _depthTest);
    Set(GL_CULL_FACE, _cullFace);
    Set(GL_SCISSOR_TEST, _scissorTest);
    glDepthMask(_depthMask);
}

}  // namespace engine
