/*
 * Feeds hand-made SDL events to HandleWindowEvent and checks its two kinds of result. Requests to
 * quit, go back or resize are set as flags in the WindowRequests passed in, while pausing and
 * resuming show in Application's state and its OnPause and OnResume listeners. No window is
 * opened. The second test is one running story: its counts add up from step to step, so the order
 * of its events matters.
 */
#include "engine/render/WindowEvents.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Application.h"

namespace {

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

TEST(WindowEvents, ClosingAsksToQuitEscapeOrBackAsksToGoBackOtherKeysDoNeither) {
    engine::World world;
    struct Case {
        SDL_Event event;
        bool quit, back;
    };
    // SDL_Event is a union whose first member is the type, so SDL_Event{SDL_QUIT} sets just that.
    for (const Case& c : {Case{SDL_Event{SDL_QUIT}, true, false}, Case{Key(SDLK_ESCAPE), false, true},
                          Case{Key(SDLK_AC_BACK), false, true}, Case{Key(SDLK_SPACE), false, false}}) {
        // Fresh for each case, so that a flag set by one event can't pass for the work of the
        // next.
        engine::WindowRequests requests;
        engine::HandleWindowEvent(c.event, requests);
        EXPECT_EQ(requests.quit, c.quit) << c.event.type << " " << c.event.key.keysym.sym;
        EXPECT_EQ(requests.back, c.back) << c.event.type << " " << c.event.key.keysym.sym;
    }
}

TEST(WindowEvents, MinimisingHidingOrLosingFocusPausesAndComingBackResumes) {
    engine::World world;
    int pauses = 0, resumes = 0;
    engine::Application::OnPause().Add([&] { ++pauses; });
    engine::Application::OnResume().Add([&] { ++resumes; });
    engine::WindowRequests requests;
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), requests);
    // The second reason to pause arrives while the first still holds, so the listener must not run
    // again.
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), requests);
    EXPECT_TRUE(engine::Application::IsPaused());
    EXPECT_EQ(pauses, 1) << "one pause however many reasons";
    // One restore ends the pause, although focus was lost as well and no focus event has come
    // back.
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED), requests);
    EXPECT_FALSE(engine::Application::IsPaused());
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    engine::HandleWindowEvent(background, requests);
    EXPECT_TRUE(engine::Application::IsPaused());
    background.type = SDL_APP_DIDENTERFOREGROUND;
    engine::HandleWindowEvent(background, requests);
    EXPECT_FALSE(engine::Application::IsPaused());
    // One resume from the restore and one from the return to the foreground.
    EXPECT_EQ(resumes, 2);
    // A page or window hidden (the browser's visibility) pauses too.
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_HIDDEN), requests);
    EXPECT_TRUE(engine::Application::IsPaused());
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_SHOWN), requests);
    EXPECT_FALSE(engine::Application::IsPaused());
    EXPECT_EQ(resumes, 3);
    // The same requests object went through all the events above, so this shows that none of them
    // asked to quit or resize.
    EXPECT_FALSE(requests.quit);
    EXPECT_FALSE(requests.resized);
    engine::HandleWindowEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), requests);
    EXPECT_TRUE(requests.resized);
}

}  // namespace
