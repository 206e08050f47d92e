/*
 * Drives the pause routing with hand-made SDL window events and watches two effects: whether all
 * audio is paused and how often the attribution SDK was told to connect. Events sent before the
 * game scene is loaded must cause no connect. Once the game is ready, start-up has connected once
 * and each later count builds on that.
 */
#include "app/PlatformPause.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/render/WindowEvents.h"
#include "engine/sdk/OfflineAttributionSdk.h"
#include "game/flow/GameRun.h"

namespace app {
namespace {

SDL_Event Focus(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST(PlatformPause, TheWindowsFocusEventsSilenceTheGameAndEveryReturnConnectsAttributionAgain) {
    game::testing::GameRun run({.analyticsDelay = 0});
    auto attribution = std::make_unique<engine::OfflineAttributionSdk>();
    // Ownership moves to Sdks::Install below, so this reference is taken first to keep reading the
    // counter.
    engine::OfflineAttributionSdk& sdk = *attribution;
    engine::Sdks::Install(std::move(attribution));
    RoutePlatformPause();
    engine::WindowRequests requests;
    engine::HandleWindowEvent(Focus(SDL_WINDOWEVENT_FOCUS_LOST), requests);
    engine::HandleWindowEvent(Focus(SDL_WINDOWEVENT_FOCUS_GAINED), requests);
    EXPECT_EQ(sdk.ConnectCount(), 0) << "no game yet: nothing to tell";

    run.world.Scenes().LoadAsync(game::GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(game::Session::State::Ready)) << game::Startup::FailureLine();
    ASSERT_EQ(sdk.ConnectCount(), 1) << "start-up's own connect";
    // The steps run in order on one game and depend on each other. Restoring after the minimize
    // raises the count to 2, and the focus gain right after it adds nothing because the game is
    // already back. Only a new loss followed by a gain makes it 3.
    const struct {
        Uint8 event;
        bool silent;
        int connects;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, 1}, {SDL_WINDOWEVENT_MINIMIZED, true, 1},
        {SDL_WINDOWEVENT_RESTORED, false, 2},  {SDL_WINDOWEVENT_FOCUS_GAINED, false, 2},
        {SDL_WINDOWEVENT_FOCUS_LOST, true, 2}, {SDL_WINDOWEVENT_FOCUS_GAINED, false, 3},
    };
    for (const auto& step : steps) {
        engine::HandleWindowEvent(Focus(step.event), requests);
        EXPECT_EQ(engine::AudioListener::IsPausedAll(), step.silent) << int{step.event};
        EXPECT_EQ(sdk.ConnectCount(), step.connects) << int{step.event};
    }
}

}  // namespace
}  // namespace app
