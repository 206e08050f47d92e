/*
 * Drives the game from launch to a running session. OnCreate loads the data and makes the windows
 * and session; OnFirstFrame makes the progress record and starts the Load routine, which spreads
 * the remaining steps over several frames and ends in Session::Init. A failure in OnCreate sets
 * _failed, which keeps the routine from starting. Afterwards G serves as the access point to those
 * parts and reacts to pause, hide and replay calls.
 */
#include "game/flow/G.h"

#include <exception>

#include <fmt/format.h>

#include "engine/sdk/Sdks.h"
#include "game/flow/AttributionKey.h"
#include "game/flow/GameSettings.h"
#include "game/flow/Loader.h"
#include "game/flow/NullLoader.h"
#include "game/flow/RequiredResource.h"
#include "game/flow/Session.h"
#include "game/flow/Settings.h"
#include "game/flow/Startup.h"
#include "game/flow/StartupError.h"
#include "game/progress/PlayerChoices.h"
#include "game/progress/Save.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"
#include "support/log/PlatformLog.h"

namespace game {

using support::PlatformLog;

G::G() = default;
G::~G() = default;

GameWindows& G::Windows() const {
    if (!_windows) throw support::InvalidOperationError("G: the window controller is not made yet");
    return *_windows;
}

game::Session& G::Session() const {
    if (!_session) throw support::InvalidOperationError("G: the session is not made yet");
    return *_session;
}

// Available later than the other two: between OnCreate and the first frame Session() already
// answers while this still raises.
game::Save& G::Save() const {
    if (!_save) throw support::InvalidOperationError("G: the progress record is not made yet");
    return *_save;
}

void G::OnCreate() {
    try {
        LoadConfigs();
        GameSettings::Load();
        // Comes after both loads, so a broken bundle or catalogue stops start-up before a window
        // object exists.
        _windows =
            engine::Ref<GameWindows>(&CreateGameComponent<GameWindows>(_windowsTemplate, "_windowsTemplate"));
        _session = engine::Ref<game::Session>(&GetSceneObject().AddComponent<game::Session>());
    } catch (const StartupError& error) {
        _failed = true;
        Startup::Fail(error.what());
    } catch (const NullReferenceError& error) {
        _failed = true;
        Startup::Fail(error.what());
    }
}

// The bundle store raises on the first fault it meets (verification texts, MessagePack format
// errors, entries that cannot become records): any of them means the shipped bundle is broken.
void G::LoadConfigs() {
    // Stands outside the try, so an error raised while fetching the bytes reaches OnCreate with
    // its own text instead of being reported as a broken bundle.
    std::vector<std::uint8_t> bytes = RequireBytes(BUNDLE_PATH);
    try {
        configs.Load(std::make_unique<support::MemoryStream>(std::move(bytes)));
    } catch (const std::exception& error) {
        // An exception with an empty message would leave the line without a reason, so a fixed
        // text takes its place.
        const std::string reason = *error.what() ? error.what() : "no entry table";
        throw StartupError(fmt::format("{0}: broken configuration bundle: {1}", BUNDLE_PATH, reason));
    }
}

void G::OnFirstFrame() {
    // Returning before the progress record is built keeps a failed start from touching stored
    // progress.
    if (_failed) return;
    _save = std::make_unique<game::Save>();
    StartRoutine(Load());
}

engine::Routine G::Load() {
    try {
        // An exception here is reported under the windows template's path and ends the routine, so
        // Session::Init is not reached.
        Windows().Init();
    } catch (const std::exception& error) {
        Startup::Fail(fmt::format("{0}: {1}", _windowsTemplate.Path(), error.what()));
        co_return;
    }
    PlayerChoices().HandPersonalAdsToSdks();
    InitSocial();
    ILoader* loader = Loader::Instance();
    if (!loader) {
        _nullLoader = std::make_unique<NullLoader>();
        loader = _nullLoader.get();
    }
    co_await loader->Load(0.1f, 0.7f);
    co_await LoadAnalytics();
    co_await loader->Load(0.1f, 1.0f);
    ConnectAttribution();
    loader->Close();
    Session().Init();
}

engine::Routine G::LoadAnalytics() {
    engine::AnalyticsSdk& analytics = engine::Sdks::Analytics();
    analytics.SetBuildForAllPlatforms(Settings::VERSION);
    analytics.Initialize();
    const double start = GetWorld().GetTime().GameTime();
    // Polls once per frame and goes on either way once the limit is passed, so a missing remote
    // configuration delays start-up but does not stop it.
    while (!analytics.IsRemoteConfigReady() &&
           GetWorld().GetTime().GameTime() - start <= ANALYTICS_TIMEOUT_SECONDS)
        co_await engine::NextFrame();
    PlatformLog::Info(fmt::format("Analytics remote config ready: {0}",
                                  analytics.IsRemoteConfigReady() ? "True" : "False"));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

void G::InitSocial() {
    engine::SocialSdk& social = engine::Sdks::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callbacks can run after this method has returned, so they hold a Ref and test it before
    // use instead of capturing a bare this.
    const engine::Ref<G> self(this);
    social.Init(
        [self] {
            if (self) self->OnSocialInit();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void G::OnSocialInit() {
    engine::SocialSdk& social = engine::Sdks::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        PlatformLog::Info("Social SDK initialised");
    } else {
        PlatformLog::Info("Social SDK failed to initialise");
    }
}

void G::OnHideGame(bool isGameShown) {
    PlatformLog::Info(fmt::format("OnHideGame: isGameShown {0}", isGameShown ? "True" : "False"));
    // Hiding freezes scaled time. Showing sets the scale to 1 whatever it was before hiding.
    GetWorld().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void G::ConnectAttribution() {
    // The key is read anew on each call. Without a usable one an empty string is passed and
    // Connect still runs.
    engine::Sdks::Attribution().GetInstance(AttributionKey()).Connect();
}

void G::OnApplicationPause(bool isPaused) {
    if (!isPaused) ConnectAttribution();
}

void G::Restart() {
    Session().Reload();
}

void G::PlayNext() {
    Session().Reload();
}

}  // namespace game
