#pragma once

// The GL entry points: libepoxy's loader on the desktop (OpenGL 3.3), the GLES 3 headers in the
// browser (WebGL 2). Code that needs desktop-only state guards it with DW_GL_DESKTOP.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define DW_GL_DESKTOP 0
#else
#include <epoxy/gl.h>
#define DW_GL_DESKTOP 1
#endif
