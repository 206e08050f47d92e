#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "game/player/RaftSegment.h"
#include "game/player/Segment.h"

namespace game {

class AccumulativeLoot;

// The raft: a 3 x 3 grid of segments (`segments`, in Segment order) of which only Middle stands at
// the first frame. A caught board repairs the first damaged segment by one point or is stored;
// every `segmentHealth` stored boards build the next segment (lowest free index) and pay the raft's
// coins. Damage spends a stored board first. A corner breaks when both its edge neighbours are gone,
// everything breaks with Middle, and OnRaftDestroyed is raised once, when the last segment goes.
//
// Raft health = the health of the existing segments + the stored boards.
// What harmed the raft: a shark's bite, or the slow decay of the raft destroyer.
enum class RaftHarm { Bite, Decay };

class RaftBuilder final : public engine::Component {
public:
    static constexpr std::int32_t MAXSegmentCount = 9;

    std::vector<engine::Ref<RaftSegment>> segments;
    engine::Ref<engine::Transform> ground;
    std::int32_t segmentHealth = 3;
    engine::ResourceRef<engine::Template> waterFx;
    engine::ResourceRef<engine::Template> moveFx;

    template <class V>
    static void Fields(V& v) {
        v("segments", &RaftBuilder::segments);
        v("ground", &RaftBuilder::ground);
        v("segmentHealth", &RaftBuilder::segmentHealth);
        v("waterFx", &RaftBuilder::waterFx);
        v("moveFx", &RaftBuilder::moveFx);
    }

    // Raised with true when the health went up.
    engine::Event<bool> OnChangeHealth;
    engine::Event<> OnAddPart;
    engine::Event<> OnRaftDestroyed;
    engine::Event<> OnSegmentDestroy;

    std::int32_t SegmentHealth() const { return segmentHealth; }
    std::int32_t MaxSegmentCount() const { return MAXSegmentCount; }
    std::int32_t AddedPartsCount() const { return _addedPartsCount; }
    std::int32_t MaxHealth() const { return segmentHealth * MAXSegmentCount; }
    float CurrentHealth() const;
    std::int32_t CurrentSegmentCount() const;
    bool IsDestroyed() const { return CurrentSegmentCount() == 0; }
    // The standing segment of the highest index (the most recently built one while the standing
    // segments are the first ones in order); null with no segment.
    RaftSegment* GetLastSegment() const;
    RaftSegment* GetSegment(Segment segment) const;
    bool Exists(Segment segment) const;

    // The player stands on `ground`, at its local origin.
    void SetPlayer(engine::SceneObject& player);
    // Switches the wakes' emission.
    void Move(bool state);
    bool IsMoving() const { return _moving; }
    // A stored board takes the hit whatever `damage` is; otherwise the segment does. `harm` is kept
    // as LastHarm: what the raft went down to, once it is destroyed.
    void TryDamage(RaftSegment& segment, float damage, RaftHarm harm = RaftHarm::Bite);
    RaftHarm LastHarm() const { return _lastHarm; }
    // The existing outer segment nearest to `enemyPos` (ties to the higher index); Middle only when
    // it is the last.
    RaftSegment* GetNearSegment(const glm::vec3& enemyPos) const;
    glm::vec3 GetRealNearSegmentPosition(const glm::vec3& pos) const;
    void AddSegment();
    RaftSegment* GetNextBuildSegment();
    // A caught board.
    void AddPartOfSegment();
    // A caught cup: to a random free slot of an outer segment, or back into the water.
    void TryAddItemInFreePoint(AccumulativeLoot& loot);

protected:
    void OnFirstFrame() override;

private:
    void Subscribe(RaftSegment& segment);
    void ChangeHealth();
    void UpdateMoveFx();
    void PlaceWake(std::size_t slot, Segment column, Segment bottom);
    bool TryHealSegment();
    void Destroy();
    void DestroyFreeSegments();
    void DestroyIfStanding(Segment segment);
    RaftSegment* Nearest(const glm::vec3& position) const;

    std::int32_t _currentPosID = 0;
    std::int32_t _addedPartsCount = 0;
    RaftHarm _lastHarm = RaftHarm::Bite;
    std::array<engine::Ref<engine::SceneObject>, 3> _moveFx;
    float _currentHp = 0;
    bool _moving = false;
    // Set by the announcement of the empty raft, cleared when a segment is built: one collapse, one
    // OnRaftDestroyed, however deep the chain of breaks runs.
    bool _destroyedAnnounced = false;
};

}  // namespace game
