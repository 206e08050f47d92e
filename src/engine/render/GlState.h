#pragma once

#include "engine/render/GlApi.h"

namespace engine {

// Saves the GL state a pass changes (program, vertex array, buffer, texture, viewport, blending,
// depth, culling, scissor) when made and puts it back when it ends, so that the pass leaves the
// context as it found it.
class GlStateScope {
public:
    GlStateScope();
    ~GlStateScope();
    GlStateScope(const GlStateScope&) = delete;
    GlStateScope& operator=(const GlStateScope&) = delete;

private:
    GLint _program = 0, _vertexArray = 0, _arrayBuffer = 0, _texture = 0, _activeTexture = 0;
    GLint _viewport[4]{};
    GLint _blendSrcRgb = 0, _blendDstRgb = 0, _blendSrcAlpha = 0, _blendDstAlpha = 0;
    GLboolean _blend = GL_FALSE, _depthTest = GL_FALSE, _cullFace = GL_FALSE, _scissorTest = GL_FALSE;
    GLboolean _depthMask = GL_TRUE;
};

}  // namespace engine
