/*
 * Runs the cycle of aiming, throwing the hook and bringing it back. Aim keeps a world point that
 * Shoot uses as the target; Shoot then creates a temporary view object, which carries the hook and
 * whatever it catches. Tween callbacks drive the rest: StartThrow, sweeps on the way out, then the
 * return sequence and EndThrow, which restores the hook and reports the catch. hookParent marks a
 * throw from Shoot on, while _shooting is set only at its first callback.
 */
#include "game/player/Player.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/tween/Tweens.h"
#include "game/player/RaftBuilder.h"
#include "game/player/SessionLinks.h"
#include "game/sharks/Unit.h"
#include "game/tween/Lerp.h"
#include "services/AudioManager.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

void PlaySound(std::string_view sound) {
    if (services::AudioManager* audio = services::AudioManager::Instance()) audio->Play(sound);
}

}  // namespace

void Player::OnCreate() {
    _model = engine::Ref<PlayerModel>(GetSceneObject().GetComponentInChildren<PlayerModel>(true));
    if (_model) _model->Init();
}

void Player::OnFirstFrame() {
    StopAim();
    if (rope) rope->Disable();
}

void Player::StartAim() {
    if (_shooting) return;
    _aim = true;
    if (aimRenderer) aimRenderer->SetEnabled(true);
    // The previous routine is stopped first, so that two of them never write _aimPower at once.
    _aimPowerRoutine.Stop();
    _aimPowerRoutine = StartRoutine(PowerAim());
    if (_model) _model->Aim(true);
}

engine::Routine Player::PowerAim() {
    float t = 0;
    while (t < aimMaxPowerTime) {
        t += GetWorld().GetTime().DeltaTime();
        _aimPower = Lerp(0.0f, 1.0f, t / aimMaxPowerTime);
        co_await engine::NextFrame();
    }
    // Ends on exactly 1 whatever the last frame's step was. With an aimMaxPowerTime of 0 or less
    // the loop is skipped and full power comes at once.
    _aimPower = 1;
}

void Player::Aim(const glm::vec2& direction) {
    if (!_aim || _shooting) return;
    const float lengthOfDrag = glm::length(direction);
    // A deflection of zero points nowhere: the aim stays where it was.
    if (lengthOfDrag == 0) return;
    const glm::vec2 d = -direction / lengthOfDrag;
    // Only the direction of the drag counts, not its size. At power 0.5 with lengths 2 and 8 the
    // length is 5, so a deflection of (0, -1) aims at z = +5.
    const float length = Lerp(minAimLength, maxAimLength, _aimPower);
    _aimDirection = {length * d.x, _aimDirection.y, length * d.y};
    const float aimLength = glm::length(_aimDirection);
    if (aimRenderer) {
        if (aimLength > 0) aimRenderer->SetDirection(_aimDirection / aimLength);
        aimRenderer->SetDistance(aimLength);
    }
    if (_model) _model->LookAt(_aimDirection);
}

// Leaves the aim point and power as they were, so a Shoot that follows still throws to the last
// aim.
void Player::StopAim() {
    if (_shooting) return;
    _aim = false;
    if (aimRenderer) aimRenderer->SetEnabled(false);
    _aimPowerRoutine.Stop();
    if (_model) _model->Aim(false);
}

void Player::Die() {
    if (_model) _model->Die();
}

void Player::OnDestroy() {
    // The hook view sits at the top of the scene: a player gone mid-throw takes it along.
    if (engine::SceneObject* view = hookParent.Get()) GetWorld().Destroy(*view);
}

void Player::Shoot() {
    // A throw made but not yet started (its first callback comes with the next tween update).
    if (_shooting || hookParent) return;
    if (!hook) {
        support::PlatformLog::Error("Player on " + GetSceneObject().Name() +
                                    ": hook is empty, nothing to throw");
        return;
    }
    engine::Transform& hookTransform = hook->GetTransform();
    // The hook's resting place, kept because StartThrow moves the hook under the view; EndThrow
    // puts it back from these.
    startPos = hookTransform.LocalPosition();
    startRot = hookTransform.LocalRotation();
    parent = engine::Ref<engine::Transform>(hookTransform.Parent());
    damaged.clear();

    engine::SceneObject& view = GetWorld().CreateObject("HookView");
    view.GetTransform().SetPosition(hookTransform.Position());
    hookParent = engine::Ref<engine::SceneObject>(&view);

    if (_model) _model->Attack();
    PlaySound("hook");

    engine::Transform& viewTransform = view.GetTransform();
    seqStart = engine::Sequence::Create();
    seqStart.AppendCallback([this] { StartThrow(); })
        .Append(engine::TweenMove(viewTransform, _aimDirection, shootTime * OUTBOUND_SHARE).OnUpdate([this] {
            UpdateRopeForward();
        }))
        .AppendCallback([this] { TryHook(); })
        .AppendCallback([this] { seqEnd.Play(); })
        .SetLink(*this);

    // Stays paused until the last callback of seqStart, or a shark hit in TryHook, plays it. It is
    // assigned here before either can run, since callbacks wait for the next tween update.
    seqEnd = engine::Sequence::Create();
    seqEnd
        .Append(engine::TweenMove(viewTransform, startPos, shootTime * RETURN_SHARE)
                    .SetEase(engine::Ease::Linear)
                    .OnUpdate([this] { UpdateRopeBack(); }))
        .AppendCallback([this] { EndThrow(); })
        .SetLink(*this)
        .Pause();

    support::PlatformLog::Info(fmt::format("Hook thrown to ({:.2f}, {:.2f}, {:.2f})", _aimDirection.x,
                                           _aimDirection.y, _aimDirection.z));
    OnShoot.Raise();
}

void Player::StartThrow() {
    // Set even if the view or hook is gone: the sequences run on regardless, and EndThrow clears
    // it.
    _shooting = true;
    engine::SceneObject* view = hookParent.Get();
    if (!view || !hook) return;
    view->GetTransform().LookAt(_aimDirection);
    engine::Transform& hookTransform = hook->GetTransform();
    hookTransform.SetParent(&view->GetTransform(), false);
    hookTransform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Spins without end, so EndThrow has to kill it.
    rotate = engine::TweenLocalRotate(hookTransform, {0, 0, 360}, 1, engine::RotateMode::FastBeyond360)
                 .SetLoops(engine::Tween::ENDLESS)
                 .SetEase(engine::Ease::Linear);
    if (rope) rope->Enable();
}

void Player::EndThrow() {
    // The hook leaves the view before the view is destroyed, so that it does not go with it.
    if (hook) {
        engine::Transform& hookTransform = hook->GetTransform();
        hookTransform.SetParent(parent.Get(), false);
        hookTransform.SetLocalPosition(startPos);
        hookTransform.SetLocalRotation(startRot);
    }
    if (engine::SceneObject* view = hookParent.Get()) GetWorld().Destroy(*view);
    // Both throw markers are cleared before OnThrowEnd, so a listener finds the player ready for
    // the next aim or throw.
    hookParent.Reset();
    _shooting = false;
    rotate.Kill();
    if (rope) rope->Disable();
    // Counted before TryCollectLoot empties the list: two items and one shark give 3, even if no
    // raft is left to take the items.
    const auto caught = static_cast<std::int32_t>(loot.size() + damaged.size());
    TryCollectLoot();
    OnThrowEnd.Raise(caught);
}

void Player::UpdateRopeForward() {
    if (rope && parent && hookParent)
        rope->MoveRope(parent->Position(), hookParent->GetTransform().Position(), true);
    TryHook();
}

// No sweep here, so nothing is caught or hit on the way back.
void Player::UpdateRopeBack() {
    if (rope && parent && hookParent)
        rope->MoveRope(parent->Position(), hookParent->GetTransform().Position(), false);
}

// Sweeps the whole line from the hook's resting parent to its present position, not just the last
// step. The caller must have checked hookParent. Results go into the shared targets array, so one
// sweep's hits must be handled before the next sweep.
std::int32_t Player::Sweep(std::int32_t layer) {
    const glm::vec3 from = parent ? parent->Position() : GetTransform().Position();
    const glm::vec3 v = hookParent->GetTransform().Position() - from;
    const float reach = glm::length(v);
    // With the hook still at the start, v has no direction, so +Z stands in for it with a reach of
    // 0.
    return engine::Physics::SphereSweep(from, HOOK_RADIUS, reach > 0 ? v : glm::vec3(0, 0, 1), reach,
                                        engine::LayerMask::OfLayer(layer), targets);
}

void Player::TryHook() {
    engine::SceneObject* view = hookParent.Get();
    if (!view) return;
    const glm::vec3 hookPosition = view->GetTransform().Position();
    // Drops hits along the line that the hook has already left behind: with the hook 6 units out,
    // an object 2 units out on the same line is 4 away, beyond HOOK_REACH.
    const auto near = [&](const engine::SweepHit& hit) {
        return hit.object && glm::distance(hit.object->GetTransform().Position(), hookPosition) <= HOOK_REACH;
    };

    const std::int32_t lootHits = Sweep(engine::PhysicsLayers::LOOT);
    for (std::int32_t i = 0; i < lootHits; ++i) {
        const engine::SweepHit& hit = targets[static_cast<std::size_t>(i)];
        if (!near(hit)) continue;
        ILoot* item = hit.object->GetComponent<ILoot>();
        if (!item) continue;
        // A caught item rides with the hook, so later sweeps can find it again; it must be grabbed
        // only once.
        if (std::any_of(loot.begin(), loot.end(),
                        [&](const CaughtLoot& caught) { return caught.loot == item; }))
            continue;
        item->Grab();
        // ILoot is not a component itself, so the cast gives a Ref that can tell later whether the
        // item still exists; the plain pointer cannot.
        loot.push_back({engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(item)), item});
        engine::Transform& itemTransform = hit.object->GetTransform();
        itemTransform.SetParent(&view->GetTransform());
        itemTransform.SetLocalPosition({0, 0, 0});
    }

    const std::int32_t enemyHits = Sweep(engine::PhysicsLayers::ENEMY);
    for (std::int32_t i = 0; i < enemyHits; ++i) {
        const engine::SweepHit& hit = targets[static_cast<std::size_t>(i)];
        if (!near(hit)) continue;
        Unit* unit = hit.object->GetComponent<Unit>();
        if (!unit) continue;
        // Keeps one throw from damaging the same shark twice.
        if (std::find(damaged.begin(), damaged.end(), unit) != damaged.end()) continue;
        unit->Damage();
        damaged.emplace_back(unit);
        PlaySound("hit");
        // The outbound sequence is killed before the return starts, so the two do not both move
        // the view. Returning here limits a call to one shark.
        seqStart.Kill();
        seqEnd.Play();
        return;
    }
}

void Player::TryCollectLoot() {
    RaftBuilder* raft = CurrentRaft();
    // Items destroyed since the catch are skipped through their owner, as their plain pointer is
    // no longer valid. Without a raft segment the list is still cleared, but nothing is collected.
    if (raft && raft->CurrentSegmentCount() > 0)
        for (const CaughtLoot& caught : loot)
            if (caught.owner) caught.loot->Collect();
    loot.clear();
}

}  // namespace game
