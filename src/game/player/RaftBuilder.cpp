/*
 * Keeps the raft's grid standing: it builds, repairs and damages segments, stores boards and
 * places the wakes. Boards enter through AddPartOfSegment and hits through TryDamage. A breaking
 * segment reports back through OnBreak to Destroy, which may break more segments and so re-enters
 * itself until nothing loose is left. Whether a segment exists is read from its object's active
 * state each time, so no separate list has to be kept in step. ChangeHealth follows changes to
 * boards or segments to tell listeners.
 */
#include "game/player/RaftBuilder.h"

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/CoinCollector.h"
#include "services/AudioManager.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {
namespace {

const glm::quat IDENTITY{1, 0, 0, 0};

}  // namespace

// Null stands for both an index beyond the list and an empty entry, which lets Exists work with an
// incomplete grid.
RaftSegment* RaftBuilder::GetSegment(Segment segment) const {
    const auto index = static_cast<std::size_t>(segment);
    return index < segments.size() ? segments[index].Get() : nullptr;
}

bool RaftBuilder::Exists(Segment segment) const {
    const RaftSegment* found = GetSegment(segment);
    return found && found->ActiveSelf();
}

void RaftBuilder::OnFirstFrame() {
    if (segments.size() != MAXSegmentCount)
        support::PlatformLog::Error("RaftBuilder on " + GetSceneObject().Name() + ": segments holds " +
                                    std::to_string(segments.size()) + " entries, expected 9");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        RaftSegment* segment = segments[i].Get();
        if (!segment) continue;
        // Init runs for segments about to be hidden too: it records the full health, rest scale
        // and colours that Active relies on when the segment is built later.
        segment->Init(static_cast<float>(segmentHealth));
        Subscribe(*segment);
        if (i != 0) segment->GetSceneObject().SetActive(false);
    }
    if (waterFx) engine::Instantiate(waterFx.Shared(), GetTransform().Position(), IDENTITY, &GetTransform());
    if (moveFx) {
        // Slot 0 is Middle's wake and also the original from which PlaceWake clones the side
        // wakes, so without it no side wake appears.
        _moveFx[0] = engine::Ref<engine::SceneObject>(
            &engine::Instantiate(moveFx.Shared(), GetTransform().Position(), IDENTITY, &GetTransform()));
        Move(false);
    }
    ChangeHealth();
}

void RaftBuilder::Subscribe(RaftSegment& segment) {
    // A segment that never broke keeps its first subscription: never hear one event twice.
    segment.OnBreak.Remove(this, &RaftBuilder::Destroy);
    segment.OnDamage.Remove(this, &RaftBuilder::ChangeHealth);
    segment.OnBreak.Add(this, &RaftBuilder::Destroy);
    segment.OnDamage.Add(this, &RaftBuilder::ChangeHealth);
}

// A stored board counts as one point: segments at 3 and 1.5 with two boards stored give 6.5.
float RaftBuilder::CurrentHealth() const {
    float health = static_cast<float>(_addedPartsCount);
    for (const auto& segment : segments)
        if (segment && segment->ActiveSelf()) health += segment->Health();
    return health;
}

std::int32_t RaftBuilder::CurrentSegmentCount() const {
    std::int32_t count = 0;
    for (const auto& segment : segments)
        if (segment && segment->ActiveSelf()) ++count;
    return count;
}

RaftSegment* RaftBuilder::GetLastSegment() const {
    for (std::size_t i = segments.size(); i-- > 0;)
        if (segments[i] && segments[i]->ActiveSelf()) return segments[i].Get();
    return nullptr;
}

void RaftBuilder::ChangeHealth() {
    const float health = CurrentHealth();
    // Listeners run before _currentHp takes the new value. The event is raised even when the total
    // is unchanged, and then carries false.
    OnChangeHealth.Raise(health > _currentHp);
    _currentHp = health;
}

void RaftBuilder::SetPlayer(engine::SceneObject& player) {
    engine::Transform& transform = player.GetTransform();
    transform.SetParent(ground.Get(), false);
    transform.SetLocalPosition({0, 0, 0});
}

void RaftBuilder::Move(bool state) {
    _moving = state;
    std::vector<engine::ParticleSystem*> systems;
    for (const auto& wake : _moveFx) {
        if (!wake) continue;
        wake->GetComponentsInChildren(systems, true);
        for (engine::ParticleSystem* system : systems) system->SetEmitting(state);
    }
}

// Keeps one side wake in step with its column: it goes when the column's edge segment is gone, is
// cloned when that segment stands without a wake, and otherwise moves to the bottom corner if that
// stands, else to the edge segment.
void RaftBuilder::PlaceWake(std::size_t slot, Segment column, Segment bottom) {
    engine::Ref<engine::SceneObject>& wake = _moveFx[slot];
    if (!Exists(column)) {
        if (wake) GetWorld().Destroy(*wake);
        wake.Reset();
        return;
    }
    if (!wake) {
        if (!_moveFx[0]) return;
        wake = engine::Ref<engine::SceneObject>(&engine::Instantiate(*_moveFx[0], &GetTransform()));
    }
    const RaftSegment* at = Exists(bottom) ? GetSegment(bottom) : GetSegment(column);
    wake->GetTransform().SetPosition(at->GetTransform().Position());
}

void RaftBuilder::UpdateMoveFx() {
    PlaceWake(1, Segment::Left, Segment::LeftBottom);
    PlaceWake(2, Segment::Right, Segment::RightBottom);
    if (Exists(Segment::Middle) && _moveFx[0]) {
        const RaftSegment* at =
            GetSegment(Exists(Segment::MiddleBottom) ? Segment::MiddleBottom : Segment::Middle);
        _moveFx[0]->GetTransform().SetPosition(at->GetTransform().Position());
    }
}

// Takes the lowest-index standing segment below full health. Broken segments are inactive and are
// passed over, as they come back only through AddSegment.
bool RaftBuilder::TryHealSegment() {
    for (const auto& segment : segments) {
        if (!segment || !segment->ActiveSelf()) continue;
        if (segment->Health() < static_cast<float>(segmentHealth)) {
            segment->AddHealth(1);
            return true;
        }
    }
    return false;
}

void RaftBuilder::AddPartOfSegment() {
    if (TryHealSegment()) {
        ChangeHealth();
        return;
    }
    ++_addedPartsCount;
    OnAddPart.Raise();
    ChangeHealth();
    // The count reaches segmentHealth while OnAddPart is raised and is emptied only afterwards.
    // With segmentHealth 3 and a full Middle, the third board gives 3 + 3 = 6, and the new segment
    // then replaces the boards at 3 + 3 = 6, so the total holds.
    if (_addedPartsCount >= segmentHealth) {
        _addedPartsCount = 0;
        AddSegment();
    }
}

RaftSegment* RaftBuilder::GetNextBuildSegment() {
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (segments[i] && !segments[i]->ActiveSelf()) {
            _currentPosID = static_cast<std::int32_t>(i);
            return segments[i].Get();
        }
    // With no inactive segment left, the last chosen position is returned. That segment is
    // standing, which AddSegment takes as a full raft: it pays coins and builds nothing.
    const auto index = static_cast<std::size_t>(_currentPosID);
    return index < segments.size() ? segments[index].Get() : nullptr;
}

void RaftBuilder::AddSegment() {
    RaftSegment* segment = GetNextBuildSegment();
    CoinCollector* coins = GetComponent<CoinCollector>();
    if (!segment || segment->ActiveSelf()) {
        if (coins) coins->GetCoins();
        return;
    }
    segment->Active();
    // A break clears the segment's events, so a rebuilt one must be subscribed again or its next
    // break would go unheard.
    Subscribe(*segment);
    _destroyedAnnounced = false;
    ChangeHealth();
    if (coins) coins->GetCoins(segment->GetTransform().Position());
    if (services::AudioManager* audio = services::AudioManager::Instance()) audio->Play("build");
    UpdateMoveFx();
}

void RaftBuilder::TryDamage(RaftSegment& segment, float damage, RaftHarm harm) {
    _lastHarm = harm;
    // The board absorbs the whole hit and the segment raises no event: a decay tick of 0.5 against
    // a stored board lowers raft health by 1, not by 0.5.
    if (_addedPartsCount > 0) {
        --_addedPartsCount;
        ChangeHealth();
        return;
    }
    segment.DamagePart(damage);
}

// Runs once per broken segment, nested when DestroyFreeSegments breaks another. This ends because
// a segment is inactive before it raises OnBreak, so each deeper call sees fewer standing. The
// innermost call that finds none left makes the announcement, and the outer ones then find the
// flag set.
void RaftBuilder::Destroy() {
    OnSegmentDestroy.Raise();
    DestroyFreeSegments();
    ChangeHealth();
    UpdateMoveFx();
    if (CurrentSegmentCount() == 0 && !_destroyedAnnounced) {
        _destroyedAnnounced = true;
        OnRaftDestroyed.Raise();
    }
}

void RaftBuilder::DestroyIfStanding(Segment segment) {
    if (Exists(segment)) GetSegment(segment)->Destroy();
}

// An edge segment needs only Middle, while a corner needs one of its two edge neighbours: RightTop
// stays as long as MiddleTop or Right stands. Existence is asked again right before each break,
// since a nested pass may already have removed the segment.
void RaftBuilder::DestroyFreeSegments() {
    if (!Exists(Segment::Middle)) {
        for (const auto& segment : segments)
            if (segment && segment->ActiveSelf()) segment->Destroy();
        return;
    }
    if (!Exists(Segment::MiddleTop)) {
        if (!Exists(Segment::Right)) DestroyIfStanding(Segment::RightTop);
        if (!Exists(Segment::Left)) DestroyIfStanding(Segment::LeftTop);
    }
    if (!Exists(Segment::MiddleBottom)) {
        if (!Exists(Segment::Right)) DestroyIfStanding(Segment::RightBottom);
        if (!Exists(Segment::Left)) DestroyIfStanding(Segment::LeftBottom);
    }
}

RaftSegment* RaftBuilder::Nearest(const glm::vec3& position) const {
    RaftSegment* best = nullptr;
    float bestDistance = 0;
    // With nine entries this visits indices 8 down to 1 and leaves out Middle at 0. The strict
    // comparison below keeps the first one found on a tie, hence the higher index.
    for (std::size_t i = std::min<std::size_t>(segments.size(), MAXSegmentCount); i-- > 1;) {
        RaftSegment* segment = segments[i].Get();
        if (!segment || !segment->ActiveSelf()) continue;
        const float distance = glm::distance(segment->GetTransform().Position(), position);
        if (!best || distance < bestDistance) {
            best = segment;
            bestDistance = distance;
        }
    }
    return best ? best : GetSegment(Segment::Middle);
}

RaftSegment* RaftBuilder::GetNearSegment(const glm::vec3& enemyPos) const {
    return Nearest(enemyPos);
}

glm::vec3 RaftBuilder::GetRealNearSegmentPosition(const glm::vec3& pos) const {
    const RaftSegment* segment = Nearest(pos);
    return segment ? segment->GetTransform().Position() : GetTransform().Position();
}

void RaftBuilder::TryAddItemInFreePoint(AccumulativeLoot& loot) {
    std::vector<LootPoint*> candidates;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        RaftSegment* segment = segments[i].Get();
        if (!segment || !segment->ActiveSelf()) continue;
        // Each segment offers at most one point, so one with several free points gets no extra
        // weight in the draw.
        if (LootPoint* point = segment->GetLootPoints().GetFreePointForNextLoot())
            candidates.push_back(point);
    }
    if (candidates.empty()) {
        loot.Swim();
        return;
    }
    LootPoint& chosen = *candidates[static_cast<std::size_t>(
        support::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    chosen.RemoveLoot();
    chosen.SetLoot(loot);
}

}  // namespace game
