#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The two GLSL dialects every shader is written for: desktop GL 3.3 core and OpenGL ES 3.0 (phones).
// A shader's text differs between them only in its first lines (version and default precision).
enum class GlslDialect { Gl330Core, Es300 };

enum class ShaderStage { Vertex, Fragment };

// One shader program of the renderer: its name and the bodies of its two stages, without version
// line; functions its vertex stage uses that other code shares (the sea's wave), put before the
// vertex body; and the features it is built with, names separated by spaces, each defined as a
// macro for both stages. Programs that share their stages differ by their features: a software
// rasteriser works out both sides of a branch for every pixel even when the branch's condition is
// a uniform, so what a draw does not need is left out of its program rather than branched around.
struct ShaderSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
    std::string_view vertexHelpers = {};
    std::string_view features = {};
};

// Every program the renderer compiles, each name once.
std::span<const ShaderSource> ShaderSources();

// The program of that name; raises std::out_of_range naming it when there is none.
const ShaderSource& FindShaderSource(std::string_view name);

// The compilable text of one stage in a dialect: the version line, the precision the dialect needs,
// a `#define` line for each of the source's features, the helpers every shader shares, the source's
// vertex helpers in the vertex stage, then the body.
std::string ShaderText(const ShaderSource& source, ShaderStage stage, GlslDialect dialect);

}  // namespace engine
