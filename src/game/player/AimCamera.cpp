/*
 * Works out the wanted view anew each frame from the Player beside it, keeping no state of its
 * own.
 */
#include "game/player/AimCamera.h"

#include "game/player/Player.h"
#include "services/CameraManager.h"

namespace game {
namespace {

void SetAimView(bool on) {
    if (services::CameraManager* camera = services::CameraManager::Instance()) camera->SetAimView(on);
}

}  // namespace

void AimCamera::Update() {
    const Player* player = GetComponent<Player>();
    // Without a Player the normal view is requested.
    SetAimView(player && (player->IsAiming() || player->IsHookOut()));
}

void AimCamera::OnDisable() {
    SetAimView(false);
}

}  // namespace game
