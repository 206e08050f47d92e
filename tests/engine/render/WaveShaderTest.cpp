/*
 * Checks that the wave height computed in GLSL agrees with the one computed in C++. For each wave,
 * WaveAt turns the settings and a time into uniforms, and the same uniforms go to GpuHeights and
 * to WaveHeight. GpuHeights draws one point per position into a float texture and reads the row
 * back, so result i belongs to position i. It makes GL calls directly, so the offscreen window has
 * to be open first.
 */
#include "engine/render/WaveShader.h"

#include <vector>

#include <gtest/gtest.h>

#include "OffscreenContext.h"

namespace {

// Each point's wave height as the GPU works it out with the water shader's functions, one point per
// pixel of a float render target.
constexpr std::string_view PROBE_VERTEX = R"(
layout(location = 0) in vec2 a_point;
uniform float u_count;
flat out float v_height;
void main() {
    v_height = SeaHeight(a_point);
    gl_Position = vec4((float(gl_VertexID) + 0.5) / u_count * 2.0 - 1.0, 0.0, 0.0, 1.0);
}
)";
constexpr std::string_view PROBE_FRAGMENT = R"(
flat in float v_height;
layout(location = 0) out vec4 o_height;
void main() {
    o_height = vec4(v_height, 0.0, 0.0, 1.0);
}
)";

// Needs a current GL context that accepts the dialect. The target is one pixel high and as wide as
// there are points.
std::vector<float> GpuHeights(engine::GlslDialect dialect, const engine::WaveUniforms& wave,
                              const std::vector<glm::vec2>& points) {
    const auto count = static_cast<GLsizei>(points.size());
    GLuint texture = 0, framebuffer = 0, buffer = 0, vertexArray = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, count, 1, 0, GL_RED, GL_FLOAT, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Whether a float texture can be rendered to depends on the context (OpenGL ES 3.0 needs an
    // extension for it), so this tells an unsupported target from wrong heights.
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, count, 1);
    // Far from any wave height, so that a point the GPU missed shows.
    glClearColor(1000, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(glm::vec2)), points.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);

    // The probe's vertex stage calls SeaHeight without defining it; the definition comes in with
    // WAVE_SHADER_FUNCTIONS.
    engine::GlProgram program({"waveProbe", PROBE_VERTEX, PROBE_FRAGMENT, engine::WAVE_SHADER_FUNCTIONS},
                              dialect);
    program.Use();
    engine::SetWaveUniforms(program, wave);
    // Puts each point on its pixel's centre: with a count of 4, point 1 lands at 1.5 / 4 * 2 - 1 =
    // -0.25, the middle of the second pixel.
    glUniform1f(program.Uniform("u_count"), static_cast<float>(count));
    // Blending or a depth test could alter or drop a height on its way to the texture.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_POINTS, 0, count);

    std::vector<float> heights(points.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, count, 1, GL_RED, GL_FLOAT, heights.data());
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return heights;
}

TEST(WaveShader, GpuHeightsMatchTheWaterSurfacesFunctionToTheCentimetre) {
    auto window = render_test::OpenOffscreen(64, 64);
    ASSERT_TRUE(window);
    struct Case {
        const char* name;
        engine::WaveSettings wave;
        // A double, because floats near 3.0e5 are 1/32 apart: 300000.37 would become 300000.375.
        double time;
    };
    const Case cases[] = {
        {"rings from the origin", {{0, 0, 0}, 8, 0.15f, 0.25f}, 3.7},
        {"origin off to the side, short steep waves", {{-60, 3, -80}, 1.5f, 0.6f, 0.9f}, 12.25},
        {"a game that has run for days", {{5, 0, -7}, 6.5f, 0.2f, 0.22f}, 3.0e5 + 0.37},
        {"a crest every 40 units", {{0, 0, 30}, 40, 1.2f, 0.05f}, 0.5},
        {"no wave length: a flat sea", {{0, 0, 0}, 0, 0.5f, 0.3f}, 2},
    };
    std::vector<glm::vec2> points;
    // The grid covers about -200 to 198 in x and -160 to 160 in z, on all sides of the origins
    // used above.
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j)
            points.push_back({static_cast<float>(i) * 17.3f - 200, static_cast<float>(j) * 13.9f - 160});
    // Right at the ring's origin and just off it.
    points.push_back({5, -7});
    // The point before this one is the origin of the wave that has run for days; this one lies
    // 0.001 from the first wave's origin.
    points.push_back({0.001f, 0});
    for (const Case& c : cases) {
        const engine::WaveUniforms wave = engine::WaveAt(c.wave, c.time);
        const std::vector<float> gpu = GpuHeights(window->Dialect(), wave, points);
        int wrong = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float cpu = engine::WaveHeight(wave, points[i].x, points[i].y);
            // The count goes up only for a height that is off by more than 0.01, and only the
            // first three of each wave are printed, so a broken shader doesn't flood the log with
            // hundreds of lines.
            if (std::abs(gpu[i] - cpu) > 0.01f && ++wrong <= 3)
                ADD_FAILURE() << c.name << ": at (" << points[i].x << ", " << points[i].y
                              << ") the GPU gives " << gpu[i] << ", the CPU " << cpu;
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

}  // namespace
