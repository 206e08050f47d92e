/*
 * Checks that pausing raises its events on real changes only, and that the static Application
 * state does not carry over between worlds.
 */
#include "engine/render/Application.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(Application, RaisesOnceForEachChangeOfState) {
    engine::World world;
    int pauses = 0, resumes = 0;
    bool pausedInHandler = false;
    engine::Application::OnPause().Add([&] {
        ++pauses;
        // Read inside the handler, because the state must already have switched when subscribers
        // run.
        pausedInHandler = engine::Application::IsPaused();
    });
    engine::Application::OnResume().Add([&] { ++resumes; });
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(true);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(pausedInHandler);
    engine::Application::SetPaused(false);
    engine::Application::SetPaused(false);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(engine::Application::IsPaused());
}

TEST(Application, EveryWorldStartsUnpausedWithoutSubscribers) {
    int calls = 0;
    {
        // This world ends with the block while still paused and subscribed to; neither may reach
        // the next one.
        engine::World world;
        engine::Application::OnResume().Add([&] { ++calls; });
        engine::Application::SetPaused(true);
    }
    engine::World next;
    EXPECT_FALSE(engine::Application::IsPaused());
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(calls, 0);
}

}  // namespace
