#pragma once

#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/SweepHit.h"
#include "engine/tween/Sequence.h"
#include "game/player/AimDrawer.h"
#include "game/player/ILoot.h"
#include "game/player/PlayerModel.h"
#include "game/player/Rope.h"

namespace game {

class Unit;

// The player on the raft: aims while the joystick is held (the power rises from 0 to 1 over
// `aimMaxPowerTime` seconds, the aim length with it from `minAimLength` to `maxAimLength`) and
// throws the hook on its rope when it is let go. The throw is two tween sequences: out to the aim
// point in 0.75 of `shootTime` (sweeping for loot, layer "Loot", and sharks, layer "Enemy", after
// every update), back in 0.25 of it. Caught loot rides on the hook and is collected on return if the
// raft still has a segment; a shark hit takes one point and turns the hook back at once.
//
// The aim vector is a world point (not added to the player's position), so the player stands at
// the horizontal origin.
class Player final : public engine::Component {
public:
    static constexpr float HOOK_RADIUS = 0.5f;
    // Hits farther than this from the hook are not taken.
    static constexpr float HOOK_REACH = 1.5f;
    static constexpr float OUTBOUND_SHARE = 0.75f;
    static constexpr float RETURN_SHARE = 0.25f;

    engine::Ref<engine::SceneObject> hook;
    float shootTime = 1;
    engine::Ref<Rope> rope;
    engine::Ref<AimDrawer> aimRenderer;
    float minAimLength = 2, maxAimLength = 8;
    float aimMaxPowerTime = 1;

    template <class V>
    static void Fields(V& v) {
        v("hook", &Player::hook);
        v("shootTime", &Player::shootTime);
        v("rope", &Player::rope);
        v("aimRenderer", &Player::aimRenderer);
        v("minAimLength", &Player::minAimLength);
        v("maxAimLength", &Player::maxAimLength);
        v("aimMaxPowerTime", &Player::aimMaxPowerTime);
    }

    // Raised once per throw, when Shoot starts it.
    engine::Event<> OnShoot;
    // Raised once per throw, when the hook is back: how many things it caught (loot it brought and
    // sharks it hit).
    engine::Event<std::int32_t> OnThrowEnd;

    // From the first callback of a throw to its end callback.
    bool IsShooting() const { return _shooting; }
    // From Shoot until the hook is back, just before OnThrowEnd: unlike IsShooting, also between
    // Shoot and the throw's first callback.
    bool IsHookOut() const { return static_cast<bool>(hookParent); }
    bool IsAiming() const { return _aim; }
    float AimPower() const { return _aimPower; }
    const glm::vec3& AimDirection() const { return _aimDirection; }
    PlayerModel* Model() const { return _model.Get(); }

    // While shooting these four do nothing; Shoot does nothing either while a throw it made has not
    // started yet.
    void StartAim();
    // Aims away from the joystick's deflection `direction` (x to world x, y to world z).
    void Aim(const glm::vec2& direction);
    void StopAim();
    void Shoot();
    void Die();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    struct CaughtLoot {
        engine::Ref<engine::Component> owner;
        ILoot* loot = nullptr;
    };

    engine::Routine PowerAim();
    void StartThrow();
    void EndThrow();
    void UpdateRopeForward();
    void UpdateRopeBack();
    void TryHook();
    void TryCollectLoot();
    std::int32_t Sweep(std::int32_t layer);

    engine::Ref<PlayerModel> _model;
    bool _shooting = false, _aim = false;
    float _aimPower = 0;
    glm::vec3 _aimDirection{0};
    engine::RoutineHandle _aimPowerRoutine;
    std::array<engine::SweepHit, 1> targets;
    std::vector<CaughtLoot> loot;

    // The throw under way.
    engine::Ref<engine::SceneObject> hookParent;
    engine::Tween rotate;
    engine::Sequence seqStart, seqEnd;
    engine::Ref<engine::Transform> parent;
    glm::vec3 startPos{0};
    glm::quat startRot{1, 0, 0, 0};
    std::vector<engine::Ref<Unit>> damaged;
};

}  // namespace game
