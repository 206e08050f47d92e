/*
 * Checks the light, sky and water of a scene, first as values computed from fields set in code,
 * then as values read from JSON. The numeric tests use inputs whose results can be worked out by
 * hand. The file tests pass text through WithFiles and Resources, and look either at the loaded
 * object or at the exact error lines in the captured log. The last test stands apart from the
 * fixture because it needs to control when one world ends and the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ExpectNear.h"
#include "engine/core/World.h"
#include "engine/environment/DirectionalLight.h"
#include "engine/environment/EnvironmentTypes.h"
#include "engine/environment/RenderSettings.h"
#include "engine/environment/SkyGradient.h"
#include "engine/environment/WaterSurface.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

// The world, resources and log capture of the template tests, with the environment's types.
class EnvironmentTest : public reflect_test::WorldFixture {
protected:
    // Registration comes before any test body, since loading looks up "WaterSurface",
    // "DirectionalLight" and "SkyGradient" by name.
    EnvironmentTest() { RegisterEnvironmentTypes(); }
};

TEST_F(EnvironmentTest, TheLightShinesAlongItsObjectsForward) {
    auto& light = world.CreateObject("Sun").AddComponent<DirectionalLight>();
    struct Case {
        glm::vec3 euler, direction;
    };
    // Unrotated, forward is +z. A pitch of 90 points it straight down and a yaw of 90 along +x.
    // Pitch 45 with yaw 180 gives y = -sin 45 and z = -cos 45, both -0.7071.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, {0, 0, 1}},
                                           {{90, 0, 0}, {0, -1, 0}},
                                           {{0, 90, 0}, {1, 0, 0}},
                                           {{45, 180, 0}, {0, -0.70710678f, -0.70710678f}}}) {
        light.GetTransform().SetEulerAngles(c.euler);
        test::ExpectNear(light.Direction(), c.direction);
    }
    light.color = {1, 0.5f, 0.25f, 1};
    light.intensity = 2;
    // Intensity scales the colour channels but not alpha: 0.5 * 2 = 1 and 0.25 * 2 = 0.5, while
    // alpha stays 1. The result is not capped at 1, as red reaches 2.
    EXPECT_EQ(light.Radiance(), (Color{2, 1, 0.5f, 1}));
    light.intensity = -1;
    // A negative intensity set from code counts as 0, giving black rather than negative light.
    EXPECT_EQ(light.Radiance(), (Color{0, 0, 0, 1}));
}

TEST_F(EnvironmentTest, TheSkyBlendsFromTheHorizonUpAndDown) {
    // The colours are given as top, horizon, bottom: blue, white, black. Elevation 0 is the
    // horizon, 1 the top and -1 the bottom, so 0.5 is halfway from white to blue, and -3 is held
    // at the bottom colour.
    const SkyGradient sky{{0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}};
    EXPECT_EQ(sky.ColorAt(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(sky.ColorAt(1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(sky.ColorAt(0.5f), (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(sky.ColorAt(-0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(sky.ColorAt(-3), (Color{0, 0, 0, 1}));
}

TEST_F(EnvironmentTest, TheSkyReachesItsTopColourAtItsTopElevation) {
    SkyGradient sky{{0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}};
    struct Case {
        float topElevation, elevation;
        Color expected;
    };
    // Above the horizon the gradient is squeezed into the band up to topElevation; below it the
    // band plays no part. Out-of-range values set from code are taken as the nearest usable one.
    const Case cases[] = {
        {0.25f, 0.125f, {0.5f, 0.5f, 1, 1}},   {0.25f, 0.25f, {0, 0, 1, 1}},     {0.25f, 0.9f, {0, 0, 1, 1}},
        {0.25f, -0.5f, {0.5f, 0.5f, 0.5f, 1}}, {0, 0.0005f, {0.5f, 0.5f, 1, 1}}, {-2, 0.01f, {0, 0, 1, 1}},
        {3, 0.5f, {0.5f, 0.5f, 1, 1}},
    };
    // With topElevation 0.25, elevation 0.125 is half of the band and gives the half blend. A
    // topElevation of 0 still reaches the half blend at 0.0005, so the narrowest band is 0.001
    // wide; 3 is treated as 1, where 0.5 is halfway again.
    for (const Case& c : cases) {
        sky.topElevation = c.topElevation;
        const Color got = sky.ColorAt(c.elevation);
        // Green is left out because it equals red in all three sky colours, and so in any blend of
        // them.
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.topElevation << " at " << c.elevation;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.topElevation << " at " << c.elevation;
    }
}

TEST_F(EnvironmentTest, TheWaterSurfaceRidesTheWorldsGameTime) {
    auto& water = world.CreateObject("Water").AddComponent<WaterSurface>();
    water.waveLength = 4;
    water.waveHeight = 0.5f;
    water.waveFrequency = 0.25f;
    // With a wave length of 4, x = 1 lies a quarter of a wave along, which is the crest: the full
    // waveHeight of 0.5.
    EXPECT_NEAR(water.HeightAt(1, 0), 0.5f, 1e-5f);
    // Four steps of 0.5 s make 2 s; at 0.25 waves per second that is half a cycle, which turns the
    // crest into a trough.
    for (int i = 0; i < 4; ++i) world.Step(0.5f);
    EXPECT_NEAR(water.HeightAt(1, 0), -0.5f, 1e-5f);
    // A time scale of 0 stops game time, so the step that follows must leave the surface where it
    // was.
    world.GetTime().SetTimeScale(0);
    world.Step(0.5f);
    EXPECT_NEAR(water.HeightAt(1, 0), -0.5f, 1e-5f);
    // The phase is counted in cycles, not radians: 2 s * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(water.Uniforms().phase, 0.5f);
}

TEST_F(EnvironmentTest, TemplatesAndAssetsSetEveryField) {
    // Sea.json describes an object with components and is loaded as a Template. Dusk.json is an
    // asset that names its own type at the top level and is loaded directly as a SkyGradient.
    Resources& resources = WithFiles({
        {"Sea.json", R"({"components": [
            {"type": "WaterSurface", "waveOriginPosition": [1, 0, 2], "waveLength": 6, "waveHeight": 0.3,
             "waveFrequency": 0.5, "nearColor": "#35C9E0", "farColor": "#0E7FA8", "crestColor": "#FFFFFF"},
            {"type": "DirectionalLight", "color": "#FF8000", "intensity": 0.8}]})"},
        {"Dusk.json",
         R"({"type": "SkyGradient", "top": "#203060", "horizon": "#FF9040", "bottom": "#102030", "topElevation": 0.25})"},
    });
    const auto sea = resources.Load<Template>("Sea");
    ASSERT_TRUE(sea) << testing::PrintToString(ErrorLines());
    SceneObject& object = Instantiate(sea);
    const auto& water = *object.GetComponent<WaterSurface>();
    EXPECT_EQ(water.waveOriginPosition, glm::vec3(1, 0, 2));
    EXPECT_EQ(water.waveLength, 6.0f);
    EXPECT_EQ(water.waveHeight, 0.3f);
    EXPECT_EQ(water.waveFrequency, 0.5f);
    EXPECT_EQ(water.nearColor, DEFAULT_WATER_NEAR);
    EXPECT_EQ(water.farColor, DEFAULT_WATER_FAR);
    EXPECT_EQ(water.crestColor, (Color{1, 1, 1, 1}));
    const auto& light = *object.GetComponent<DirectionalLight>();
    EXPECT_EQ(light.color, ColorFromRgb(0xFF8000));
    EXPECT_EQ(light.intensity, 0.8f);

    const auto dusk = resources.Load<SkyGradient>("Dusk");
    ASSERT_TRUE(dusk);
    EXPECT_EQ(dusk->top, ColorFromRgb(0x203060));
    EXPECT_EQ(dusk->horizon, ColorFromRgb(0xFF9040));
    EXPECT_EQ(dusk->bottom, ColorFromRgb(0x102030));
    EXPECT_EQ(dusk->topElevation, 0.25f);
}

TEST_F(EnvironmentTest, BadValuesAreErrorsNamingTheFileAndTheField) {
    struct Case {
        std::string json, error;
    };
    // A wave length of 0 is refused while an intensity must merely not be negative, so the two
    // messages differ in > and >=. The light has no rotation field, since its direction comes from
    // its object's transform.
    const std::vector<Case> cases = {
        {R"({"type": "WaterSurface", "waveLength": 0})",
         "Sea.json: /components/0/waveLength: expected a number > 0, got 0"},
        {R"({"type": "WaterSurface", "waveHeight": "high"})",
         "Sea.json: /components/0/waveHeight: expected a number, got a string"},
        {R"({"type": "WaterSurface", "crestColor": "#FFF"})",
         "Sea.json: /components/0/crestColor: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, "
         "a]), got "
         "\"#FFF\""},
        {R"({"type": "DirectionalLight", "intensity": -1})",
         "Sea.json: /components/0/intensity: expected a number >= 0, got -1"},
        {R"({"type": "DirectionalLight", "rotation": [0, 0, 0]})",
         "Sea.json: /components/0/rotation: unknown field; expected one of: color, intensity"},
    };
    for (const Case& c : cases) {
        // The cases share one captured log; without clearing it, the errors of earlier cases would
        // show up in the comparison below.
        log.Clear();
        EXPECT_FALSE(WithFiles({{"Sea.json", R"({"components": [)" + c.json + "]}"}}).Load<Template>("Sea"));
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{c.error});
    }
    // An asset has no components array, so its error paths begin at the field itself. A
    // topElevation of 1.5 is an error in a file, although the same field set from code is brought
    // into range.
    const std::vector<Case> skies = {
        {R"({"type": "SkyGradient", "middle": "#FFFFFF"})",
         "Dusk.json: /middle: unknown field; expected one of: top, horizon, bottom, topElevation"},
        {R"({"type": "SkyGradient", "topElevation": 1.5})",
         "Dusk.json: /topElevation: expected a number in 0..1, got 1.5"},
    };
    for (const Case& c : skies) {
        log.Clear();
        EXPECT_FALSE(WithFiles({{"Dusk.json", c.json}}).Load<SkyGradient>("Dusk"));
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{c.error});
    }
}

TEST(RenderSettingsTest, EveryWorldStartsWithTheDefaults) {
    {
        // The inner scope ends this world, along with the settings changed in it, before the
        // second one is created.
        World first;
        RenderSettings::Current().ambientColor = {1, 0, 0, 1};
        RenderSettings::Current().sky.top = {0, 1, 0, 1};
    }
    World second;
    EXPECT_EQ(RenderSettings::Current().ambientColor, DEFAULT_AMBIENT);
    EXPECT_EQ(RenderSettings::Current().sky, SkyGradient());
}

}  // namespace
}  // namespace engine
