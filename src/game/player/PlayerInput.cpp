/*
 * Joystick events start and end two routines that share _inputEnabled as their signal. InputEnable
 * starts Input, or WaitForInput while the player is still shooting, and WaitForInput hands over to
 * Input in its turn. InputDisable only lowers the flag; Input notices this on its next frame and
 * then decides between a throw and a plain stop. OnDestroy takes back the two subscriptions made
 * in OnCreate.
 */
#include "game/player/PlayerInput.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/flow/Level.h"
#include "game/player/Player.h"
#include "game/player/SessionLinks.h"
#include "support/log/PlatformLog.h"

namespace game {

void PlayerInput::OnCreate() {
    _joystick = engine::Ref<engine::Joystick>(GetWorld().FindFirst<engine::Joystick>());
    if (!_joystick) {
        support::PlatformLog::Error("PlayerInput on " + GetSceneObject().Name() +
                                    ": the scene has no Joystick");
        return;
    }
    _joystick->OnPress.Add(this, &PlayerInput::InputEnable);
    _joystick->OnRelease.Add(this, &PlayerInput::InputDisable);
}

void PlayerInput::OnFirstFrame() {
    if (Level* level = CurrentLevel(); level && level->Player())
        player = engine::Ref<Player>(level->Player());
}

void PlayerInput::OnDestroy() {
    if (!_joystick) return;
    _joystick->OnPress.Remove(this, &PlayerInput::InputEnable);
    _joystick->OnRelease.Remove(this, &PlayerInput::InputDisable);
}

void PlayerInput::InputEnable() {
    // A finger up and down again within one frame: the aim under way has not yet seen its release.
    if (!player || _aiming.IsRunning() || _waitForInput.IsRunning()) return;
    if (!player->IsShooting()) {
        _inputEnabled = true;
        _aiming = StartRoutine(Input());
    } else {
        _waitForInput = StartRoutine(WaitForInput());
    }
}

void PlayerInput::InputDisable() {
    // Stopping the wait means a press released before the shot is over never turns into an aim.
    _waitForInput.Stop();
    _inputEnabled = false;
}

engine::Routine PlayerInput::WaitForInput() {
    while (player && player->IsShooting()) co_await engine::NextFrame();
    _inputEnabled = true;
    // This routine's handle is cleared before the new one starts, so a release from inside it finds
    // nothing to stop.
    _waitForInput = engine::RoutineHandle();
    _aiming = StartRoutine(Input());
}

engine::Routine PlayerInput::Input() {
    if (!player) co_return;
    player->StartAim();
    while (_inputEnabled) {
        const glm::vec2 deflection = _joystick ? _joystick->Value() : glm::vec2(0);
        if (player) player->Aim(deflection);
        _lastValue = deflection;
        co_await engine::NextFrame();
        if (!player) co_return;
    }
    // The throw is judged by the deflection stored on the loop's last pass, not by a new reading:
    // (0.3, 0) throws, (0.1, 0.1), about 0.14 long, does not.
    if (glm::length(_lastValue) > THROW_THRESHOLD) player->Shoot();
    player->StopAim();
}

}  // namespace game
