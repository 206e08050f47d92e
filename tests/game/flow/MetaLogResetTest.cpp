/*
 * Checks that a world resets the static log callbacks of Meta when it begins and again when it
 * ends, so that a listener set before or during it hears nothing afterwards.
 */
#include "game/flow/MetaLogReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "metagen/meta/sync/Meta.h"

namespace game {
namespace {

using metagen::Meta;

TEST(MetaLogReset, AWorldPutsTheFrameworkLogCallbacksBack) {
    RegisterMetaLogReset();
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& text) { heard.push_back(text); };
    Meta::LogError = listen;
    Meta::LogWarn = listen;
    Meta::LogDebug = listen;
    {
        engine::World world;
        Meta::Emit(Meta::LogError, "error");
        Meta::Emit(Meta::LogWarn, "warning");
        Meta::Emit(Meta::LogDebug, "debug");
        EXPECT_TRUE(heard.empty()) << "left over from before the world";
        // Set again while the world lives, so the second empty check can pass only through the
        // reset at its end.
        Meta::LogError = listen;
    }
    Meta::Emit(Meta::LogError, "after");
    EXPECT_TRUE(heard.empty()) << "reset again when the world ends";
}

}  // namespace
}  // namespace game
