/*
 * Compiles a vertex and a fragment stage from one source, links them into a program and remembers
 * uniform locations as they are asked for. A failure at any of these steps deletes the GL objects
 * made so far and then throws with the driver's log.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include <fmt/format.h>

#include "engine/render/RenderError.h"

namespace engine {

namespace {

GLuint CompileStage(GLenum type, const std::string& text, std::string_view program, std::string_view stage) {
    const GLuint shader = glCreateShader(type);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character is kept, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw RenderError(fmt::format("shader '{}' ({}) does not compile: {}", program, stage, log.data()));
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source, GlslDialect dialect) : _name(source.name) {
    const GLuint vertex =
        CompileStage(GL_VERTEX_SHADER, ShaderText(source, ShaderStage::Vertex, dialect), _name, "vertex");
    GLuint fragment = 0;
    // The vertex shader is held as a bare handle, so it must be deleted by hand if the second
    // stage throws.
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, ShaderText(source, ShaderStage::Fragment, dialect), _name,
                                "fragment");
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL only marks an attached shader for deletion, so the program keeps both stages for as long
    // as it needs them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(_program);
        throw RenderError(fmt::format("shader '{}' does not link: {}", _name, log.data()));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

GLint GlProgram::Uniform(const char* name) {
    // Compares addresses, not text: the same name at another address is looked up again and gets a
    // second entry. A result of -1 is remembered as well.
    for (const auto& [known, location] : _uniforms)
        if (known == name) return location;
    const GLint location = glGetUniformLocation(_program, name);
    _uniforms.emplace_back(name, location);
    return location;
}

}  // namespace engine
