#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Joystick.h"

namespace game {

class Player;

// Turns the scene's one joystick into the player's aim and throw: a press starts aiming (once the
// hook is back, if it is still out), each frame aims along the current deflection, and a release
// throws when the last deflection read was longer than THROW_THRESHOLD (else only stops aiming).
// A press while an aim is still under way (its release not yet read) or already waiting is ignored.
class PlayerInput final : public engine::Component {
public:
    static constexpr float THROW_THRESHOLD = 0.2f;

    // The level's player, set on the first frame; may be set directly where there is no session.
    engine::Ref<Player> player;

    bool IsHolding() const { return _inputEnabled; }
    bool IsWaitingForHook() const { return _waitForInput.IsRunning(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void InputEnable();
    void InputDisable();
    engine::Routine WaitForInput();
    engine::Routine Input();

    engine::Ref<engine::Joystick> _joystick;
    bool _inputEnabled = false;
    glm::vec2 _lastValue{0};
    engine::RoutineHandle _waitForInput;
    engine::RoutineHandle _aiming;
};

}  // namespace game
