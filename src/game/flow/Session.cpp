/*
 * Runs one round of play as a coroutine-driven sequence: Load builds managers, level and raft in
 * turn, Play starts them, and an event from the raft or the level ends the round in Lose or Win.
 * Load suspends between steps, and the level and raft are weak references, so they are tested
 * again after a wait. A failed step reports through Startup::Fail and leaves Load early, with the
 * state still Loading and no start window shown. Reload is the way back to the beginning.
 */
#include "game/flow/Session.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/G.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LevelSettings.h"
#include "game/flow/LightManager.h"
#include "game/flow/RequiredResource.h"
#include "game/flow/Startup.h"
#include "game/flow/StartupError.h"
#include "game/player/Player.h"
#include "game/player/RaftDestroyer.h"
#include "game/progress/Save.h"
#include "services/AudioManager.h"
#include "services/CameraManager.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

using services::AudioManager;
using services::CameraManager;

// Needs a live G. The lookup is made on each call, so no reference is held across a suspension.
GameWindows& Windows() {
    return G::Instance()->Windows();
}

game::Save& Record() {
    return G::Instance()->Save();
}

// Makes a manager from its template; answers its component of type T.
template <class T>
T& MakeManager(std::string_view path) {
    // A resource that cannot be loaded throws StartupError here, as a missing component does
    // below, so the caller needs a single catch.
    engine::SceneObject& object = engine::Instantiate(RequireTemplate(path));
    T* manager = object.GetComponent<T>();
    if (!manager) throw StartupError(fmt::format("{0}: the template has no {1}", path, "manager component"));
    return *manager;
}

void PlaySound(std::string_view sound, bool play) {
    // Without an audio manager the request is dropped and play goes on silently.
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (play)
        audio->Play(sound);
    else
        audio->Stop(sound);
}

}  // namespace

void Session::Init() {
    // The handle is kept so that Reload can stop a load that is still suspended.
    _loading = StartRoutine(Load());
}

engine::Routine Session::Load() {
    _state = State::Loading;
    try {
        // Managers that already exist are kept, so a Reload does not make them again.
        if (!CameraManager::Instance()) MakeManager<CameraManager>(CAMERA_PATH).Init();
        if (!AudioManager::Instance()) {
            AudioManager& audio = MakeManager<AudioManager>(AUDIO_MANAGER_PATH);
            // The lambda reads the setting whenever it is called, so a later change needs no new
            // switch.
            audio.SetSoundSwitch([] { return GameSettings::SoundIsActive; });
            audio.Init();
        }
        if (!LightManager::Instance()) MakeManager<LightManager>(LIGHT_MANAGER_PATH);
    } catch (const StartupError& error) {
        Startup::Fail(error.what());
        co_return;
    }
    Windows().ShowLoading();
    // Without a loading window the waits are skipped; with one, the four fills ask for 0.2, 0.4,
    // 0.6 and 1.0 in turn.
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 0.2f);

    // Read afresh on each load, so a Reload after Win picks up the advanced record.
    const std::int32_t id = Record().LevelID();
    const std::string path = LevelSettings::LevelTemplatePath(id);
    std::shared_ptr<const engine::Template> levelTemplate;
    try {
        levelTemplate = RequireTemplate(path);
    } catch (const StartupError& error) {
        Startup::Fail(error.what());
        co_return;
    }
    engine::SceneObject& levelObject = engine::Instantiate(levelTemplate);
    _level = engine::Ref<game::Level>(levelObject.GetComponent<game::Level>());
    if (!_level) {
        Startup::Fail(path + ": the template has no Level component");
        // Reload finds the level object only through _level, which is empty here, so the object
        // must be destroyed now.
        GetWorld().Destroy(levelObject);
        co_return;
    }
    co_await _level->Init();

    game::Player* player = _level ? _level->Player() : nullptr;
    if (!player) {
        Startup::Fail(
            fmt::format("{0}: the level made no player (template \"{1}\")", path, Level::PLAYER_PATH));
        co_return;
    }
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetCameraTarget(player->GetTransform());
        camera->SetStartCameraActive();
    }
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 0.4f);

    try {
        engine::SceneObject& raftObject = engine::Instantiate(RequireTemplate(RAFT_PATH));
        _raft = engine::Ref<RaftBuilder>(raftObject.GetComponent<RaftBuilder>());
        if (!_raft)
            throw StartupError(std::string(RAFT_PATH) + ": the template has no RaftBuilder component");
    } catch (const StartupError& error) {
        Startup::Fail(error.what());
        co_return;
    }
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 0.6f);

    // The fill above may have let frames pass, so level, player and raft are checked again before
    // use.
    if (_raft && _level && _level->Player()) _raft->SetPlayer(_level->Player()->GetSceneObject());
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 1.0f);

    Windows().CloseLoading();
    Windows().ShowStart(*this);
    _earnedCoins = 0;
    PlaySound("menuBg", true);
    _state = State::Ready;
    support::PlatformLog::Info(fmt::format("Level {0} ready (level number {1})", id, Record().LevelNumber()));
}

void Session::Play() {
    if (!_level || !_raft) return;
    Windows().CloseStart();
    _level->Play();
    Windows().ShowInLevel();
    if (CameraManager* camera = CameraManager::Instance()) camera->SetMainCameraActive();
    PlaySound("menuBg", false);
    PlaySound("gameBg", true);
    // Both events belong to this load's raft and level, so each new pair needs its own
    // subscriptions.
    _raft->OnRaftDestroyed.Add(this, &Session::Lose);
    _level->OnFinish.Add(this, &Session::Win);
    if (RaftDestroyer* destroyer = _raft->GetComponent<RaftDestroyer>();
        destroyer && Record().TutorialIsOver())
        destroyer->StartRoutine(destroyer->Destroying());
    _state = State::Playing;
    // On level number 1 the tutorial opens and the raft is not set moving here; from number 2 on
    // it moves at once.
    if (Record().LevelNumber() == 1)
        Windows().ShowTutorial();
    else
        _raft->Move(true);
}

void Session::Lose() {
    _state = State::Lost;
    if (_level && _level->Player() && _level->Player()->Model()) _level->Player()->Model()->Die();
    if (_level) _level->Stop();
    Windows().CloseInLevel();
    StartRoutine(ShowLoseUi());
    PlaySound("die", true);
    StopRaft();
}

void Session::Win() {
    _state = State::Won;
    Windows().CloseInLevel();
    StartRoutine(ShowWinUi());
    StopRaft();
    game::Save& record = Record();
    record.IncLevel();
    // Adds the round's total in one step: gains of 5 and 3 arrive here as 8. Both changes come
    // before Update so that they are written together.
    record.ChangeCoinsAmount(_earnedCoins);
    record.Update();
}

void Session::StopRaft() {
    if (!_raft) return;
    _raft->Move(false);
    if (RaftDestroyer* destroyer = _raft->GetComponent<RaftDestroyer>()) destroyer->Stop();
}

engine::Routine Session::ShowLoseUi() {
    co_await engine::WaitSeconds(RESULT_WINDOW_DELAY_SECONDS);
    Windows().ShowLost();
}

engine::Routine Session::ShowWinUi() {
    co_await engine::WaitSeconds(RESULT_WINDOW_DELAY_SECONDS);
    Windows().ShowWon();
    PlaySound("victory", true);
}

void Session::Reload() {
    // Must come first: a suspended Load would otherwise resume and go on building beside the new
    // one.
    _loading.Stop();
    if (_level) {
        _level->Stop();
        GetWorld().Destroy(_level->GetSceneObject());
        // Emptied by hand so that Level() reads null at once, whenever the destruction itself
        // takes effect.
        _level.Reset();
    }
    if (_raft) {
        GetWorld().Destroy(_raft->GetSceneObject());
        _raft.Reset();
    }
    Windows().CloseAll();
    _loading = StartRoutine(Load());
}

void Session::EarnCoins(std::int32_t amount) {
    _earnedCoins += amount;
    OnEarnCoins.Raise(_earnedCoins);
}

}  // namespace game
