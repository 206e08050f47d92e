/*
 * Compares the sky and sea of the shipped levels, read from their real templates. The fixture
 * loads the level catalogue, a helper instantiates the requested levels and gathers one record for
 * each complete one, and the tests compare those records. One test looks at each level by itself;
 * the other sets boss and bonus levels against the normal ones. Changing a shipped colour or wave
 * height can therefore fail these tests without any code change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/environment/WaterSurface.h"
#include "engine/reflect/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/flow/EnvironmentSettings.h"
#include "game/flow/GameFixtures.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/Level.h"
#include "game/flow/LevelSettings.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

// The shipped look of one catalogue level: its environment and the sea it nests.
struct Look {
    std::int32_t id;
    // Not owned: it points at the settings the instantiated level refers to, so a record is only
    // usable while those settings live.
    const EnvironmentSettings* environment;
    float waveHeight;
    engine::Color nearColor, farColor, waterMaterial;
};

// Weighted sum in which green counts most and blue least. The weights add up to 1, so a grey of
// 0.5 gives 0.5, while pure green gives 0.59 and pure blue 0.11. Alpha plays no part.
float Brightness(const engine::Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

class ShippedLooks : public ::testing::Test {
protected:
    // The comma expression registers the game's types before the world is built. The remaining
    // members are initialised in the order of their declaration: the log capture comes first so it
    // sees loading errors, and the scope is in place before the catalogue is read.
    ShippedLooks()
        : world((RegisterGameTypes(), engine::WorldOptions{.headless = true})),
          resources(testing::MakeResources({}, false)),
          scope(*resources),
          catalogue(GameSettings::LoadLevels()) {}

    // Reads each level's look from its instantiated template, as the level applies it.
    std::vector<Look> Looks(const std::vector<std::int32_t>& ids) {
        std::vector<Look> looks;
        for (const std::int32_t id : ids) {
            const auto level = LevelSettings::GetLevelTemplateByID(id);
            EXPECT_TRUE(level) << "level " << id;
            // A missing part fails the test but only skips this level, so one run reports problems
            // in several levels. The fatal ASSERT macros cannot be used here, because they return
            // without a value.
            if (!level) continue;
            // The instance is left in the world, which keeps what the returned records point to in
            // use.
            engine::SceneObject& object = engine::Instantiate(level);
            const Level* run = object.GetComponent<Level>();
            const engine::Transform* water = object.GetTransform().Find("Water");
            EXPECT_TRUE(run && water) << "level " << id;
            if (!run || !water) continue;
            const auto* surface = water->GetSceneObject().GetComponent<engine::WaterSurface>();
            const auto* renderer = water->GetSceneObject().GetComponent<engine::MeshRenderer>();
            EXPECT_TRUE(surface && renderer && run->environmentSettings) << "level " << id;
            if (!surface || !renderer || !run->environmentSettings) continue;
            // The level must list its own water renderer, or the environment's material would not
            // reach this sea. The const_cast is there only to build a reference for the
            // comparison; nothing is modified through it.
            EXPECT_TRUE(std::find(run->waterRenderers.begin(), run->waterRenderers.end(),
                                  engine::Ref<engine::MeshRenderer>(const_cast<engine::MeshRenderer*>(
                                      renderer))) != run->waterRenderers.end())
                << "level " << id << " gives its water the environment's material";
            looks.push_back({id, run->environmentSettings.Get(), surface->waveHeight, surface->nearColor,
                             surface->farColor, run->environmentSettings->waterMaterial.color});
        }
        return looks;
    }

    support::PlatformLog::Capture log;
    engine::World world;
    std::unique_ptr<engine::Resources> resources;
    GameResources::Scope scope;
    LevelSettings catalogue;
};

TEST_F(ShippedLooks, EveryLevelHasASkyAndASeaInItsEnvironmentsColours) {
    for (const Look& look : Looks(catalogue.GetAllGameLevelsID())) {
        EXPECT_TRUE(look.environment->skyboxMaterial) << "level " << look.id;
        // The environment's water material replaces the near colour: the sea's own must match it,
        // or the level would look different before and after the environment applies.
        EXPECT_EQ(look.nearColor, look.waterMaterial) << "level " << look.id;
        // Strictly darker: a sea with the same colour near and far fails.
        EXPECT_LT(Brightness(look.farColor), Brightness(look.nearColor))
            << "level " << look.id << " deepens far off";
    }
    // Checked after the loop, so it covers errors from loading the catalogue and from all the
    // levels instantiated above.
    EXPECT_FALSE(log.Contains(support::LogLevel::Error, "")) << "every look loads cleanly";
}

// Bosses overcast with a darker sea and higher waves than any normal level; bonus levels calmer.
TEST_F(ShippedLooks, BossSeasAreDarkerAndRougherAndBonusSeasCalmer) {
    std::vector<std::int32_t> normal;
    for (const std::int32_t id : catalogue.GetGameLevelsID()) {
        const auto& bosses = catalogue.GetBossLevelsID();
        // The game level list may contain boss levels, so they are taken out here; otherwise a
        // boss would be compared with itself and the strict comparisons would fail.
        if (std::find(bosses.begin(), bosses.end(), id) == bosses.end()) normal.push_back(id);
    }
    const std::vector<Look> normals = Looks(normal), bosses = Looks(catalogue.GetBossLevelsID()),
                            bonuses = Looks(catalogue.GetBonusLevelsID());
    // An empty group would let the loops below pass without comparing anything.
    ASSERT_FALSE(normals.empty());
    ASSERT_FALSE(bosses.empty());
    ASSERT_FALSE(bonuses.empty());
    // Comparing each boss with each normal level amounts to asking that the calmest boss sea is
    // rougher than the roughest normal one, and likewise for the colours.
    for (const Look& boss : bosses)
        for (const Look& level : normals) {
            EXPECT_GT(boss.waveHeight, level.waveHeight) << "boss " << boss.id << " against " << level.id;
            EXPECT_LT(Brightness(boss.farColor), Brightness(level.farColor))
                << "boss " << boss.id << " against " << level.id;
            EXPECT_LT(Brightness(boss.environment->skyboxMaterial->top),
                      Brightness(level.environment->skyboxMaterial->top))
                << "boss " << boss.id << " overcast against " << level.id;
        }
    for (const Look& bonus : bonuses)
        for (const Look& level : normals)
            EXPECT_LT(bonus.waveHeight, level.waveHeight) << "bonus " << bonus.id << " against " << level.id;
}

}  // namespace
}  // namespace game
