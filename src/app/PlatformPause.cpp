#include "PlatformPause.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Application.h"
#include "game/flow/G.h"

namespace app {
namespace {

// G exists only once the game scene is up (not in the demo, not before start-up).
void TellTheGame(bool isPaused) {
    if (game::G* g = game::G::Instance()) g->OnApplicationPause(isPaused);
}

}  // namespace

void RoutePlatformPause() {
    engine::Application::OnPause().Add([] {
        engine::AudioListener::PauseAll();
        TellTheGame(true);
    });
    engine::Application::OnResume().Add([] {
        engine::AudioListener::ResumeAll();
        TellTheGame(false);
    });
}

}  // namespace app
