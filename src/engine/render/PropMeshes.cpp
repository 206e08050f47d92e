#include "engine/render/PropMeshes.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Adds a triangle whose winding faces away from `inside`, whatever order the corners come in.
void AddFacingOut(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                  const glm::vec3& inside, const glm::vec3& tint = {1, 1, 1}) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) >= 0)
        mesh.AddFlatTriangle(a, b, c, tint);
    else
        mesh.AddFlatTriangle(a, c, b, tint);
}

void AddQuadFacingOut(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& inside, const glm::vec3& tint = {1, 1, 1}) {
    AddFacingOut(mesh, a, b, c, inside, tint);
    AddFacingOut(mesh, a, c, d, inside, tint);
}

// The board's top face against its body: #D9A46B over #B97A45.
constexpr glm::vec3 BOARD_TOP_TINT{217.0f / 185.0f, 164.0f / 122.0f, 107.0f / 69.0f};
constexpr glm::vec3 PALM_TRUNK{155 / 255.0f, 107 / 255.0f, 61 / 255.0f};
constexpr glm::vec3 PALM_LEAF{63 / 255.0f, 163 / 255.0f, 77 / 255.0f};

}  // namespace

Mesh MakeBoard() {
    constexpr float CHAMFER = 0.12f, SHOULDER = 0.2f;
    Mesh mesh;
    const glm::vec3 inside{0, 0, 0};
    // Corners of the body's outline at the bottom and the shoulder, and the top face inset by the chamfer.
    std::array<glm::vec3, 4> bottom, shoulder, top;
    const std::array<glm::vec2, 4> corners{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)};
    for (std::size_t i = 0; i < 4; ++i) {
        bottom[i] = {corners[i].x * 0.5f, -0.5f, corners[i].y * 0.5f};
        shoulder[i] = {corners[i].x * 0.5f, SHOULDER, corners[i].y * 0.5f};
        top[i] = {corners[i].x * (0.5f - CHAMFER * 0.25f), 0.5f, corners[i].y * (0.5f - CHAMFER)};
    }
    AddQuadFacingOut(mesh, bottom[0], bottom[1], bottom[2], bottom[3], inside);
    AddQuadFacingOut(mesh, top[0], top[1], top[2], top[3], inside, BOARD_TOP_TINT);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        AddQuadFacingOut(mesh, bottom[i], bottom[j], shoulder[j], shoulder[i], inside);
        AddQuadFacingOut(mesh, shoulder[i], shoulder[j], top[j], top[i], inside);
    }
    return mesh;
}

Mesh MakeFin() {
    // The outline in the YZ plane, from the leading edge's foot round the tip to the trailing foot.
    const std::array<glm::vec2, 6> outline{glm::vec2(-0.5f, 0.5f),  glm::vec2(-0.1f, 0.25f), glm::vec2(0.3f, -0.1f),
                                           glm::vec2(0.5f, -0.38f),  glm::vec2(0.2f, -0.3f),  glm::vec2(-0.5f, -0.5f)};
    // The thick ridge runs low along the middle of the base, where the fin meets the back.
    const glm::vec2 ridge{-0.3f, 0.0f};
    Mesh mesh;
    const glm::vec3 inside{0, ridge.x, ridge.y};
    for (const float side : {-0.5f, 0.5f}) {
        const glm::vec3 apex{side, ridge.x, ridge.y};
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const glm::vec3 a{0, outline[i].x, outline[i].y}, b{0, outline[i + 1].x, outline[i + 1].y};
            AddFacingOut(mesh, a, b, apex, inside);
        }
        // The base: from the trailing foot back to the leading foot under the ridge.
        AddFacingOut(mesh, {0, outline.back().x, outline.back().y}, {0, outline.front().x, outline.front().y},
                     apex, {0, 0, ridge.y});
    }
    return mesh;
}

Mesh MakePalm() {
    constexpr int TRUNK_SIDES = 6, TRUNK_STEPS = 4, FRONDS = 7;
    constexpr float TRUNK_TOP = 0.15f, LEAN = 0.18f;
    Mesh mesh;
    auto trunkCentre = [&](float t) {
        return glm::vec3(LEAN * t * t, -0.5f + (TRUNK_TOP + 0.5f) * t, 0);
    };
    for (int step = 0; step < TRUNK_STEPS; ++step) {
        const float t0 = static_cast<float>(step) / TRUNK_STEPS, t1 = static_cast<float>(step + 1) / TRUNK_STEPS;
        const float r0 = 0.07f - 0.03f * t0, r1 = 0.07f - 0.03f * t1;
        const glm::vec3 c0 = trunkCentre(t0), c1 = trunkCentre(t1);
        for (int side = 0; side < TRUNK_SIDES; ++side) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(side) / TRUNK_SIDES;
            const float a1 = glm::two_pi<float>() * static_cast<float>(side + 1) / TRUNK_SIDES;
            const glm::vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
            AddQuadFacingOut(mesh, c0 + d0 * r0, c0 + d1 * r0, c1 + d1 * r1, c1 + d0 * r1, (c0 + c1) * 0.5f,
                             PALM_TRUNK);
        }
    }
    const glm::vec3 crown = trunkCentre(1);
    for (int frond = 0; frond < FRONDS; ++frond) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(frond) + 0.3f) / FRONDS;
        const glm::vec3 out{std::cos(angle), 0, std::sin(angle)};
        const glm::vec3 across = glm::cross(out, glm::vec3(0, 1, 0));
        // Rises from the crown, then droops: three points along the frond, widest in the middle.
        const float reach = 0.5f - LEAN;
        const glm::vec3 mid = crown + out * (reach * 0.55f) + glm::vec3(0, 0.2f, 0);
        const glm::vec3 tip = crown + out * reach + glm::vec3(0, -0.1f, 0);
        const float width = 0.09f;
        const glm::vec3 up{0, 1, 0};
        // Two-sided: each face once with its normal up and once with it down.
        for (const float facing : {1.0f, -1.0f}) {
            const glm::vec3 inside = crown + out * (reach * 0.5f) - up * facing;
            AddFacingOut(mesh, crown, mid + across * width, mid - across * width, inside, PALM_LEAF);
            AddFacingOut(mesh, mid - across * width, mid + across * width, tip, inside, PALM_LEAF);
        }
    }
    return mesh;
}

}  // namespace engine
