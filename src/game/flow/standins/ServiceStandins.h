#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Stand-ins for the presentation services (replaced by the camera manager and the audio manager of
// the services layer when their issue lands). Both register themselves as the real ones do
// (ManagerInstance) and log what they are asked, so that the session's calls show in a run.

namespace game::standins {

class CameraManager final : public engine::Component {
public:
    enum class Active { None, Start, Main };

    static CameraManager* Instance();

    void Init();
    // The transform the cameras follow and look at.
    void SetCameraTarget(engine::Transform& target);
    void SetStartCameraActive();
    void SetMainCameraActive();

    Active ActiveCamera() const { return _active; }
    engine::Transform* Target() const { return _target.Get(); }

protected:
    void OnCreate() override;

private:
    Active _active = Active::None;
    engine::Ref<engine::Transform> _target;
};

class AudioManager final : public engine::Component {
public:
    static AudioManager* Instance();

    void Init();
    // Starts or stops a named sound ("menuBg", "gameBg", "die", "victory").
    void Play(std::string_view sound);
    void Stop(std::string_view sound);
    bool IsPlaying(std::string_view sound) const { return _playing.count(std::string(sound)) != 0; }

protected:
    void OnCreate() override;

private:
    std::set<std::string, std::less<>> _playing;
};

}  // namespace game::standins
