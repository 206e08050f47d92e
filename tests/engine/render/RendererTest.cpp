#include "engine/render/Renderer.h"

#include <cmath>
#include <tuple>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "OffscreenContext.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "engine/environment/DirectionalLight.h"
#include "engine/environment/RenderSettings.h"
#include "engine/environment/WaterSurface.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb ColorAt(const engine::PixelImage& image, int x, int y) {
    const std::uint32_t pixel = image.At(x, y);
    return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 0xFF),
            static_cast<int>(pixel >> 8 & 0xFF)};
}

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        window = render_test::OpenOffscreen(270, 480);
        ASSERT_TRUE(window);
        renderer = std::make_unique<engine::Renderer>(window->Dialect());
    }

    engine::MeshRenderer& Add(engine::MeshKind kind, glm::vec3 position, glm::vec3 size, const char* color,
                              engine::Surface surface) {
        engine::SceneObject& object = world.CreateObject("Thing");
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<engine::MeshRenderer>();
        mesh.mesh = kind;
        mesh.size = size;
        mesh.material.color = *engine::Color::FromHex(color);
        mesh.material.surface = surface;
        return mesh;
    }

    engine::DirectionalLight& AddLight(glm::vec3 euler, const char* color) {
        engine::SceneObject& object = world.CreateObject("Light");
        object.GetTransform().SetEulerAngles(euler);
        auto& light = object.AddComponent<engine::DirectionalLight>();
        light.color = *engine::Color::FromHex(color);
        return light;
    }

    engine::PixelImage Render(const engine::RenderView& view) {
        renderer->Render(world, {&view, 1}, window->DrawableSize());
        return engine::Renderer::ReadPixels(window->DrawableSize());
    }

    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::World world{engine::WorldOptions{.headless = false}};
};

TEST_F(RendererTest, UnlitBoxShowsItsOwnColourWhereTheCameraLooks) {
    Add(engine::MeshKind::Box, {0, 0, 5}, {1, 1, 1}, "#E8505B", engine::Surface::Unlit);
    const engine::PixelImage image = Render(engine::RenderView::FromPlacement({0, 0, 0}, {1, 0, 0, 0}, 60));
    const Rgb centre = ColorAt(image, image.width / 2, image.height / 2);
    EXPECT_NEAR(centre.r, 0xE8, 1);
    EXPECT_NEAR(centre.g, 0x50, 1);
    EXPECT_NEAR(centre.b, 0x5B, 1);
}

TEST_F(RendererTest, AnOverlayDrawsItsOwnMeshesAloneIntoItsViewportAndTheWorldViewsLeaveThemOut) {
    // A world box straight ahead of both views, and the overlay's own box (a child of its root)
    // right beside it; the overlay covers the top-right quarter.
    Add(engine::MeshKind::Box, {0, 0, 5}, {1, 1, 1}, "#2A9FD6", engine::Surface::Unlit);
    engine::SceneObject& root = world.CreateObject("Overlay");
    engine::MeshRenderer& own =
        Add(engine::MeshKind::Box, {0, 0, 4}, {1, 1, 1}, "#E8505B", engine::Surface::Unlit);
    own.GetTransform().SetParent(&root.GetTransform());

    engine::RenderView views[2] = {engine::RenderView::FromPlacement({0, 0, 0}, {1, 0, 0, 0}, 60),
                                   engine::RenderView::FromPlacement({0, 0, 0}, {1, 0, 0, 0}, 60)};
    views[1].overlay = true;
    views[1].root = &root.GetTransform();
    views[1].viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    const engine::PixelImage worldAlone = Render(views[0]);
    renderer->Render(world, views, window->DrawableSize());
    const engine::PixelImage image = engine::Renderer::ReadPixels(window->DrawableSize());

    const Rgb world = ColorAt(image, image.width / 2 - 10, image.height / 2 + 10);
    EXPECT_NEAR(world.r, 0x2A, 1) << "the world view shows its box, not the nearer overlay box";
    EXPECT_NEAR(world.b, 0xD6, 1);
    const Rgb overlay = ColorAt(image, image.width * 3 / 4, image.height / 4);
    EXPECT_NEAR(overlay.r, 0xE8, 1) << "the overlay shows its own box in its quarter";
    EXPECT_NEAR(overlay.g, 0x50, 1);
    const Rgb around = ColorAt(image, image.width - 4, 4), before = ColorAt(worldAlone, image.width - 4, 4);
    EXPECT_EQ(std::tie(around.r, around.g, around.b), std::tie(before.r, before.g, before.b))
        << "around its box the overlay leaves what the world view drew: no sky, no clearing";
}

TEST_F(RendererTest, TheFirstActiveLightLightsFacesTowardsItInItsColour) {
    // The light points straight down: a box seen from above and in front shows a bright top and a
    // darker front face, both tinted by the light's colour.
    engine::SceneObject& off = world.CreateObject("Off");
    off.AddComponent<engine::DirectionalLight>().color = *engine::Color::FromHex("#0000FF");
    off.SetActive(false);
    auto& sun = AddLight({90, 0, 0}, "#FFFFFF");
    sun.intensity = 1.5f;
    AddLight({-90, 0, 0}, "#00FF00");
    Add(engine::MeshKind::Box, {0, 0, 0}, {2, 2, 2}, "#FFFFFF", engine::Surface::Lit);
    const engine::RenderView view =
        engine::RenderView::FromPlacement({0, 4, -4}, engine::EulerToRotation({45, 0, 0}), 60);
    engine::PixelImage image = Render(view);
    const int x = image.width / 2;
    // The top face lies above the centre of the picture, the front face below it.
    Rgb top = ColorAt(image, x, image.height / 2 - 20), front = ColorAt(image, x, image.height / 2 + 40);
    EXPECT_GT(top.r, front.r + 30);
    EXPECT_NEAR(top.r, top.g, 2) << "white light, not the second light's green or the inactive blue";
    EXPECT_NEAR(top.r, top.b, 2);

    sun.color = *engine::Color::FromHex("#FF0000");
    image = Render(view);
    top = ColorAt(image, x, image.height / 2 - 20);
    EXPECT_GT(top.r, top.g + 60) << "a red light reddens the lit face";
}

TEST_F(RendererTest, WithoutALightSurfacesTakeTheAmbientColourAlone) {
    engine::RenderSettings::Current().ambientColor = *engine::Color::FromHex("#808080");
    Add(engine::MeshKind::Box, {0, 0, 0}, {2, 2, 2}, "#FFFFFF", engine::Surface::Lit);
    const engine::PixelImage image =
        Render(engine::RenderView::FromPlacement({0, 4, -4}, engine::EulerToRotation({45, 0, 0}), 60));
    const int x = image.width / 2;
    const Rgb top = ColorAt(image, x, image.height / 2 - 20),
              front = ColorAt(image, x, image.height / 2 + 40);
    for (const Rgb face : {top, front}) {
        EXPECT_NEAR(face.r, 0x80, 2);
        EXPECT_NEAR(face.b, 0x80, 2);
    }
}

TEST_F(RendererTest, SkyFollowsTheRenderSettingsGradientByElevation) {
    engine::SkyGradient& sky = engine::RenderSettings::Current().sky;
    sky.top = *engine::Color::FromHex("#0000FF");
    sky.horizon = *engine::Color::FromHex("#FF0000");
    sky.bottom = *engine::Color::FromHex("#00FF00");
    sky.topElevation = 0.3f;
    // A level camera with nothing in the scene: each row's colour is the gradient at its ray's
    // elevation, up above the middle (the top colour from 0.3 up) and down below it.
    const float fov = 60;
    const engine::PixelImage image = Render(engine::RenderView::FromPlacement({0, 3, 0}, {1, 0, 0, 0}, fov));
    const float halfHeight = std::tan(glm::radians(fov / 2));
    for (const int y : {0, 60, 120, 180, 200, 300, 479}) {
        const float ndc = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height) * 2;
        const glm::vec3 ray{0, ndc * halfHeight, 1};
        const engine::Color expected = sky.ColorAt(ray.y / glm::length(ray));
        const Rgb pixel = ColorAt(image, image.width / 2, y);
        EXPECT_NEAR(pixel.r, expected.r * 255, 2) << "row " << y;
        EXPECT_NEAR(pixel.g, expected.g * 255, 2) << "row " << y;
        EXPECT_NEAR(pixel.b, expected.b * 255, 2) << "row " << y;
    }
}

TEST_F(RendererTest, EachWaterSurfaceDrawsItsSeaInItsColoursBelowTheHorizon) {
    auto& sea = world.CreateObject("Sea").AddComponent<engine::WaterSurface>();
    sea.waveHeight = 0;
    const engine::RenderView view = engine::RenderView::FromPlacement({0, 3, 0}, {1, 0, 0, 0}, 60);
    engine::PixelImage image = Render(view);
    const Rgb sky = ColorAt(image, image.width / 2, 5);
    Rgb water = ColorAt(image, image.width / 2, image.height - 5);
    EXPECT_GT(water.b, water.r + 60) << "the default sea is blue";
    EXPECT_GT(water.g, water.r + 60);
    EXPECT_GT(sky.r, water.r + 60) << "no sea above the horizon";

    sea.nearColor = *engine::Color::FromHex("#FF2000");
    image = Render(view);
    water = ColorAt(image, image.width / 2, image.height - 5);
    EXPECT_GT(water.r, water.b + 60) << "the sea takes the surface's near colour";

    // A water material on the surface's object gives the near colour instead, and draws no mesh.
    auto& material = sea.GetSceneObject().AddComponent<engine::MeshRenderer>();
    material.material = {
        *engine::Color::FromHex("#10FF20"), engine::Shading::Flat, engine::Surface::Water, {}};
    material.size = {100, 100, 100};
    image = Render(view);
    water = ColorAt(image, image.width / 2, image.height - 5);
    EXPECT_GT(water.g, water.r + 60) << "the sea takes its water material's colour";
    // From outside where a box of that size would stand, the sky still shows above the horizon.
    image = Render(engine::RenderView::FromPlacement({0, 3, -80}, {1, 0, 0, 0}, 60));
    const Rgb above = ColorAt(image, image.width / 2, 5);
    EXPECT_NEAR(above.r, sky.r, 2) << "no mesh drawn for the water material";
    EXPECT_NEAR(above.g, sky.g, 2) << "no mesh drawn for the water material";

    sea.SetEnabled(false);
    image = Render(view);
    water = ColorAt(image, image.width / 2, image.height - 5);
    EXPECT_GT(water.r, 200) << "a disabled surface draws nothing: the warm sky below the horizon shows";
}

TEST_F(RendererTest, AShadowDarkensTheSeaSoftlyUnderWhatStandsOnIt) {
    // Looking straight down on a sea with high waves and a shadow disc on its rest plane, a box
    // standing in the middle of it.
    auto& sea = world.CreateObject("Sea").AddComponent<engine::WaterSurface>();
    sea.waveHeight = 0.6f;
    sea.waveLength = 3;
    const engine::RenderView view =
        engine::RenderView::FromPlacement({0, 12, 0}, engine::EulerToRotation({90, 0, 0}), 60);
    const engine::PixelImage bare = Render(view);
    engine::MeshRenderer& shadow =
        Add(engine::MeshKind::Disc, {0, 0, 0}, {6, 1, 6}, "#000000", engine::Surface::Shadow);
    shadow.material.color.a = 0.8f;
    Add(engine::MeshKind::Box, {0, 0.5f, 0}, {1, 1, 1}, "#E8505B", engine::Surface::Unlit);
    const engine::PixelImage shaded = Render(view);

    const int x = shaded.width / 2, y = shaded.height / 2;
    const Rgb box = ColorAt(shaded, x, y);
    EXPECT_NEAR(box.r, 0xE8, 1) << "what stands on the shadow is drawn over it";
    EXPECT_NEAR(box.g, 0x50, 1);
    // Across the disc (radius 3, 12 below a 60-degree view: about 0.77 of the half-width out),
    // the sea darkens most near the centre, less towards the rim and not at all beyond it, crests
    // and troughs alike.
    const float halfWidth = static_cast<float>(shaded.width) / 2;
    auto darkening = [&](float share) {
        const int px = x + static_cast<int>(share * halfWidth);
        const Rgb before = ColorAt(bare, px, y), after = ColorAt(shaded, px, y);
        return (before.r + before.g + before.b) - (after.r + after.g + after.b);
    };
    const float rim = 3 / (12 * std::tan(glm::radians(60.0f) / 2) * static_cast<float>(shaded.width) /
                           static_cast<float>(shaded.height));
    // Beside the box; with rings 3 apart these points lie on crests and in troughs.
    for (const float share : {0.25f, 0.35f, 0.45f, 0.55f})
        EXPECT_GT(darkening(rim * share), 100) << "the shadow shows over the waves at " << share;
    const int inner = darkening(rim * 0.3f), outer = darkening(rim * 0.8f), beyond = darkening(rim * 1.2f);
    EXPECT_GT(inner, outer + 30) << "softer towards the rim";
    EXPECT_GT(outer, 0);
    EXPECT_EQ(beyond, 0) << "nothing beyond the disc";
}

TEST_F(RendererTest, TheSeaReachesTheHorizonAndMeltsIntoItsColour) {
    // A play camera: high above the sea, looking down past the horizon, its far plane 400 away.
    engine::SkyGradient& sky = engine::RenderSettings::Current().sky;
    sky.top = *engine::Color::FromHex("#2040FF");
    sky.horizon = sky.bottom = *engine::Color::FromHex("#FFC0A0");
    auto& sea = world.CreateObject("Sea").AddComponent<engine::WaterSurface>();
    sea.farColor = *engine::Color::FromHex("#0E5080");
    const float fov = 60, pitch = 22;
    engine::RenderView view =
        engine::RenderView::FromPlacement({0, 8, -9}, engine::EulerToRotation({pitch, 0, 0}), fov);
    view.farClip = 400;
    const engine::PixelImage image = Render(view);
    // A level ray lies `pitch` above the view's axis.
    const float ndc = std::tan(glm::radians(pitch)) / std::tan(glm::radians(fov / 2));
    const int horizon = static_cast<int>((1 - ndc) / 2 * static_cast<float>(image.height));
    ASSERT_GT(horizon, 10);
    ASSERT_LT(horizon, image.height / 2);
    // Nothing of the cleared background anywhere; from the horizon down the sky's colour turns into
    // the sea's by small steps, with no seam where the far plane cuts the sea off; further down it
    // is clearly sea.
    for (int y = 0; y < image.height; y += 3)
        for (const int x : {0, image.width / 2, image.width - 1}) {
            const Rgb pixel = ColorAt(image, x, y);
            ASSERT_GT(pixel.r + pixel.g + pixel.b, 90) << "background showing at " << x << ", " << y;
        }
    Rgb previous = ColorAt(image, image.width / 2, horizon);
    int steepest = 0;
    for (int y = horizon + 1; y < horizon + 80; ++y) {
        const Rgb pixel = ColorAt(image, image.width / 2, y);
        steepest = std::max(steepest, std::abs(pixel.r - previous.r) + std::abs(pixel.g - previous.g) +
                                          std::abs(pixel.b - previous.b));
        previous = pixel;
    }
    EXPECT_LT(steepest, 45) << "a seam between the sky and the sea";
    const Rgb open = ColorAt(image, image.width / 2, horizon + 60);
    EXPECT_GT(open.b, open.r + 40) << "the sea proper, well below the horizon";
}

}  // namespace
