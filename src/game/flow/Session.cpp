#include "game/flow/Session.h"

#include <exception>
#include <string>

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
#include "support/values/SaturatingAdd.h"

namespace game {
namespace {

using services::AudioManager;
using services::CameraManager;

GameWindows& Windows() {
    return G::Instance()->Windows();
}

game::Save& Record() {
    return G::Instance()->Save();
}

// The one line for an error that the resource at `path` caused: its text when that already names
// the resource first ("Levels/Level4.json: ...", as the resource layer's errors do), else the path
// and the text.
std::string NamingTheResource(std::string_view path, const std::exception& error) {
    const std::string_view text = error.what();
    const bool named = text.substr(0, path.size()) == path && text.size() > path.size() &&
                       (text[path.size()] == ':' || text[path.size()] == '.');
    return named ? std::string(text) : fmt::format("{0}: {1}", path, text);
}

// Makes a manager from its template and sets it up with `init`; any error either causes is a
// StartupError naming the template.
template <class T, class Init>
void MakeManager(std::string_view path, Init init) {
    try {
        engine::SceneObject& object = engine::Instantiate(RequireTemplate(path));
        T* manager = object.GetComponent<T>();
        if (!manager)
            throw StartupError(fmt::format("{0}: the template has no {1}", path, "manager component"));
        init(*manager);
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& error) {
        throw StartupError(NamingTheResource(path, error));
    }
}

void PlayClip(std::string_view sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(sound);
}

// One music track at a time: the other one stops before `track` starts.
void PlayMusic(std::string_view track) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    for (const std::string_view music : {Session::MENU_MUSIC, Session::GAME_MUSIC})
        if (music != track) audio->Stop(music);
    audio->Play(track);
}

}  // namespace

void Session::Init() {
    _loading = StartRoutine(Load());
}

engine::Routine Session::Load() {
    _state = State::Loading;
    try {
        if (!CameraManager::Instance())
            MakeManager<CameraManager>(CAMERA_PATH, [](CameraManager& camera) { camera.Init(); });
        if (!AudioManager::Instance())
            MakeManager<AudioManager>(AUDIO_MANAGER_PATH, [](AudioManager& audio) {
                audio.SetSoundSwitch([] { return GameSettings::SoundIsActive; });
                audio.Init();
            });
        if (!LightManager::Instance()) MakeManager<LightManager>(LIGHT_MANAGER_PATH, [](LightManager&) {});
    } catch (const StartupError& error) {
        Startup::Fail(error.what());
        co_return;
    }
    Windows().ShowLoading();
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 0.2f);

    const std::int32_t id = Record().LevelID();
    const std::string path = LevelSettings::LevelTemplatePath(id);
    try {
        engine::SceneObject& levelObject = engine::Instantiate(RequireTemplate(path));
        _level = engine::Ref<game::Level>(levelObject.GetComponent<game::Level>());
        if (!_level) {
            GetWorld().Destroy(levelObject);
            throw StartupError(path + ": the template has no Level component");
        }
        co_await _level->Init();
    } catch (const std::exception& error) {
        Startup::Fail(NamingTheResource(path, error));
        co_return;
    }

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
    } catch (const std::exception& error) {
        Startup::Fail(NamingTheResource(RAFT_PATH, error));
        co_return;
    }
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 0.6f);

    if (_raft && _level && _level->Player()) _raft->SetPlayer(_level->Player()->GetSceneObject());
    if (Windows().HasLoading()) co_await Windows().FillLoading(0.5f, 1.0f);

    Windows().CloseLoading();
    Windows().ShowStart(*this);
    _earnedCoins = 0;
    PlayMusic(MENU_MUSIC);
    _state = State::Ready;
    support::PlatformLog::Info(fmt::format("Level {0} ready (level number {1})", id, Record().LevelNumber()));
}

void Session::Play() {
    if (!_level || !_raft) return;
    Windows().CloseStart();
    _level->Play();
    Windows().ShowInLevel();
    if (CameraManager* camera = CameraManager::Instance()) camera->SetMainCameraActive();
    PlayMusic(GAME_MUSIC);
    _raft->OnRaftDestroyed.Add(this, &Session::Lose);
    _level->OnFinish.Add(this, &Session::Win);
    if (RaftDestroyer* destroyer = _raft->GetComponent<RaftDestroyer>();
        destroyer && Record().TutorialIsOver())
        destroyer->StartRoutine(destroyer->Destroying());
    _state = State::Playing;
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
    PlayClip("die");
    StopRaft();
}

void Session::Win() {
    _state = State::Won;
    Windows().CloseInLevel();
    StartRoutine(ShowWinUi());
    StopRaft();
    game::Save& record = Record();
    record.IncLevel();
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
    PlayClip("victory");
}

void Session::Reload() {
    _loading.Stop();
    if (_level) {
        _level->Stop();
        GetWorld().Destroy(_level->GetSceneObject());
        _level.Reset();
    }
    if (_raft) {
        GetWorld().Destroy(_raft->GetSceneObject());
        _raft.Reset();
    }
    Windows().CloseAll();
    _loading = StartRoutine(Load());
}

bool Session::EarnCoins(std::int32_t amount) {
    if (_state != State::Playing) return false;
    _earnedCoins = support::SaturatingAdd(_earnedCoins, amount);
    OnEarnCoins.Raise(_earnedCoins);
    return true;
}

}  // namespace game
