#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb ColorAt(const engine::PixelImage& image, int x, int y) {
    const std::uint32_t pixel = image.At(x, y);
    return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF)};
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

    engine::PixelImage Render(const engine::RenderView& view) {
        renderer->Render(world, {&view, 1}, window->DrawableSize(), look);
        return engine::Renderer::ReadPixels(window->DrawableSize());
    }

    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::World world{engine::WorldOptions{.headless = false}};
    engine::SceneLook look;
};

TEST_F(RendererTest, UnlitBoxShowsItsOwnColourWhereTheCameraLooks) {
    Add(engine::MeshKind::Box, {0, 0, 5}, {1, 1, 1}, "#E8505B", engine::Surface::Unlit);
    const engine::PixelImage image = Render(engine::RenderView::FromPlacement({0, 0, 0}, {1, 0, 0, 0}, 60));
    const Rgb centre = ColorAt(image, image.width / 2, image.height / 2);
    EXPECT_NEAR(centre.r, 0xE8, 1);
    EXPECT_NEAR(centre.g, 0x50, 1);
    EXPECT_NEAR(centre.b, 0x5B, 1);
}

TEST_F(RendererTest, LitFacesTowardsTheLightAreBrighterThanFacesAway) {
    // The light comes from above: a box seen from above and in front shows a bright top and a darker
    // front face.
    look.lightDirection = {0, -1, 0};
    Add(engine::MeshKind::Box, {0, 0, 0}, {2, 2, 2}, "#C98B4F", engine::Surface::Lit);
    const engine::PixelImage image =
        Render(engine::RenderView::FromPlacement({0, 4, -4}, engine::EulerToRotation({45, 0, 0}), 60));
    const int x = image.width / 2;
    // The top face lies above the centre of the picture, the front face below it.
    const Rgb top = ColorAt(image, x, image.height / 2 - 20), front = ColorAt(image, x, image.height / 2 + 40);
    EXPECT_GT(top.r, front.r + 30);
    EXPECT_GT(top.g, front.g + 20);
}

TEST_F(RendererTest, SkyAboveTheHorizonAndSeaBelowIt) {
    Add(engine::MeshKind::Plane, {0, 0, 0}, {400, 1, 400}, "#FFFFFF", engine::Surface::Water);
    // Level camera: the horizon runs through the middle of the picture.
    const engine::PixelImage image = Render(engine::RenderView::FromPlacement({0, 3, 0}, {1, 0, 0, 0}, 60));
    const Rgb sky = ColorAt(image, image.width / 2, 5), sea = ColorAt(image, image.width / 2, image.height - 5);
    const Rgb top = {0x8F, 0xD3, 0xFF};
    EXPECT_NEAR(sky.r, top.r, 12);
    EXPECT_NEAR(sky.g, top.g, 12);
    EXPECT_NEAR(sky.b, top.b, 12);
    EXPECT_GT(sea.b, sea.r + 60) << "the sea is blue";
    EXPECT_GT(sea.g, sea.r + 60);
    // Just above the horizon the sky is the warm horizon colour: red as strong as blue.
    const Rgb horizon = ColorAt(image, image.width / 2, image.height / 2 - 3);
    EXPECT_GE(horizon.r + 10, horizon.b);
}

}  // namespace
