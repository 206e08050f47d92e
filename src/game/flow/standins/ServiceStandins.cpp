/*
 * Records the active camera, its target and the sounds that are playing, and logs each request.
 * Both managers register with ManagerInstance in OnCreate, and their Instance methods look them up
 * there.
 */
#include "game/flow/standins/ServiceStandins.h"

#include "game/flow/ManagerInstance.h"
#include "support/log/PlatformLog.h"

namespace game::standins {

CameraManager* CameraManager::Instance() {
    return ManagerInstance<CameraManager>::Instance();
}

void CameraManager::OnCreate() {
    ManagerInstance<CameraManager>::Register(*this);
}

void CameraManager::Init() {
    support::PlatformLog::Info("Camera manager ready");
}

void CameraManager::SetCameraTarget(engine::Transform& target) {
    // Held as a weak reference, so Target reads as null once the transform is destroyed.
    _target = engine::Ref<engine::Transform>(&target);
    support::PlatformLog::Info("Camera target: " + target.GetSceneObject().Name());
}

void CameraManager::SetStartCameraActive() {
    _active = Active::Start;
    support::PlatformLog::Info("Camera: start");
}

void CameraManager::SetMainCameraActive() {
    _active = Active::Main;
    support::PlatformLog::Info("Camera: main");
}

AudioManager* AudioManager::Instance() {
    return ManagerInstance<AudioManager>::Instance();
}

void AudioManager::OnCreate() {
    ManagerInstance<AudioManager>::Register(*this);
}

void AudioManager::Init() {
    support::PlatformLog::Info("Audio manager ready");
}

void AudioManager::Play(std::string_view sound) {
    // A set holds each name once: after two plays of "gameBg", a single Stop leaves it not
    // playing.
    _playing.emplace(sound);
    support::PlatformLog::Info("Sound play: " + std::string(sound));
}

void AudioManager::Stop(std::string_view sound) {
    // Erasing a name that is not playing changes nothing, but the stop is still logged.
    _playing.erase(std::string(sound));
    support::PlatformLog::Info("Sound stop: " + std::string(sound));
}

}  // namespace game::standins
