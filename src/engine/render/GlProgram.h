#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/ShaderSource.h"

namespace engine {

// A linked GL shader program built from a ShaderSource for the context's dialect. Needs a current
// context for its whole life; owns its GL objects.
class GlProgram {
public:
    // Raises RenderError with the compiler's or linker's log, naming the program and stage.
    GlProgram(const ShaderSource& source, GlslDialect dialect);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // The location of a uniform, -1 when the program has none of that name (GL ignores -1).
    GLint Uniform(std::string_view name);

private:
    GLuint _program = 0;
    std::string _name;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine
