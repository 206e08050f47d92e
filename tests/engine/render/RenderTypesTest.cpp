/*
 * Checks that JSON templates can describe mesh renderers, using file text held in memory and no
 * window. Each test registers the render types, then loads a template through Resources: one
 * instantiates it and reads the component's fields back, the other expects the load to fail with a
 * logged reason.
 */
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "engine/render/MeshRenderer.h"
#include "support/log/PlatformLog.h"

namespace {

engine::Resources Make(std::map<std::string, std::string> files) {
    return engine::Resources(std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
}

TEST(RenderTypes, TemplatesNameMeshRenderersAndTheirMaterials) {
    engine::RegisterRenderTypes();
    engine::World world;
    engine::Resources resources = Make({{"Loot/Board.json", R"({"components": [{"type": "MeshRenderer",
        "mesh": "Board", "size": [1.3, 0.14, 0.34],
        "material": {"color": "#B97A45", "shading": "Smooth", "surface": "Unlit"}}]})"}});
    // The name leaves out the extension: "Loot/Board" finds the entry "Loot/Board.json".
    const auto board = resources.Load<engine::Template>("Loot/Board");
    ASSERT_TRUE(board);
    engine::SceneObject& object = engine::Instantiate(board);
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh, engine::MeshKind::Board);
    // Compared exactly, so the JSON numbers must become the same floats as these literals.
    EXPECT_EQ(renderer->size, glm::vec3(1.3f, 0.14f, 0.34f));
    EXPECT_EQ(renderer->material.color, *engine::Color::FromHex("#B97A45"));
    EXPECT_EQ(renderer->material.shading, engine::Shading::Smooth);
    EXPECT_EQ(renderer->material.surface, engine::Surface::Unlit);
}

TEST(RenderTypes, AnUnknownMeshNamesTheFileAndTheField) {
    engine::RegisterRenderTypes();
    engine::World world;
    engine::Resources resources =
        Make({{"Bad.json", R"({"components": [{"type": "MeshRenderer", "mesh": "Teapot"}]})"}});
    // Capturing has to start before the load that logs the error.
    support::PlatformLog::Capture log;
    const bool echo = support::PlatformLog::SetEcho(false);
    // EXPECT rather than ASSERT, so a failure here still reaches the line that restores the echo
    // setting.
    EXPECT_FALSE(resources.Load<engine::Template>("Bad"));
    support::PlatformLog::SetEcho(echo);
    // The path points at field "mesh" of the first component, index 0.
    EXPECT_TRUE(log.Contains("Bad.json: /components/0/mesh: expected one of Box, Cylinder"))
        << log.Lines().size();
}

}  // namespace
