#pragma once

#include "engine/render/GlApi.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // The location of a uniform, -1 when the program has none of that name (GL ignores -1). Looked
    // up once per name: pass string literals, whose addresses are the cache's keys.
    GLint Uniform(const char* name);

private:
    GLuint _program = 0;
    std::string _name;
    std::vector<std::pair<const char*, GLint>> _uniforms;
};

}  // namespace engine
