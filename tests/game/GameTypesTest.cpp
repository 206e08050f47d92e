#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include "engine/reflect/ComponentTypes.h"

namespace {

TEST(GameTypes, EveryLayersComponentsAreNamedAfterRegisteringAndRegisteringAgainIsHarmless) {
    game::RegisterGameTypes();
    EXPECT_NO_THROW(game::RegisterGameTypes());
    // One component of each engine layer the templates use, and the game's own root.
    for (const char* name : {"SphereCollider", "WaterSurface", "DirectionalLight", "Animator", "AudioSource",
                             "VirtualCamera", "Canvas", "Joystick", "MeshRenderer", "G", "Level"})
        EXPECT_NE(engine::ComponentTypes::Find(name), nullptr) << name;
}

}  // namespace
