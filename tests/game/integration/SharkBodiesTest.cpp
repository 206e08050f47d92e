#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/integration/PlayRun.h"
#include "game/sharks/Shark.h"
#include "game/sharks/SharkClearance.h"

namespace game {
namespace {

using testing::PlayRun;

// Whether a shark's centre lies on a standing segment's own square (the planks, without margin).
bool OnPlanks(const glm::vec3& shark, const RaftBuilder& raft) {
    for (const engine::Ref<RaftSegment>& segment : raft.segments) {
        if (!segment || !segment->ActiveSelf()) continue;
        const glm::vec3 centre = segment->GetTransform().Position();
        if (std::abs(shark.x - centre.x) < SharkClearance::SEGMENT_HALF_SIZE &&
            std::abs(shark.z - centre.z) < SharkClearance::SEGMENT_HALF_SIZE)
            return true;
    }
    return false;
}

// Four sharks come in at once on a full raft and stay until the raft is gone (or a minute and a half) of
// circling, swimming in and biting: no shark's centre is ever over the planks of a standing segment, and two
// live sharks never come as close as their bodies' half widths.
TEST(SharkBodies, SharksKeepApartAndNeverCrossAStandingSegment) {
    PlayRun play(R"([{"Time": 0}, {"Time": 0}, {"Time": 0}, {"Time": 0}])");
    for (int i = 0; i < 8; ++i) play.Raft().AddSegment();
    ASSERT_EQ(play.Raft().CurrentSegmentCount(), 9);
    ASSERT_TRUE(play.run.RunUntil([&] { return play.TheLevel().Enemies().size() == 4; }, 60));

    float closest = 1e9f;
    int bites = 0, frames = 0;
    for (const engine::Ref<RaftSegment>& segment : play.Raft().segments)
        segment->OnDamage.Add([&] { ++bites; });
    for (; frames < 60 * 90 && play.TheSession().GetState() == Session::State::Playing; ++frames) {
        play.run.Frames(1);
        std::vector<glm::vec3> live;
        for (const engine::Ref<engine::SceneObject>& enemy : play.TheLevel().Enemies())
            if (enemy && !enemy->GetComponent<Shark>()->IsDead())
                live.push_back(enemy->GetTransform().Position());
        for (std::size_t a = 0; a < live.size(); ++a) {
            ASSERT_FALSE(OnPlanks(live[a], play.Raft()))
                << "frame " << frames << ": a shark over the planks at " << live[a].x << ", " << live[a].z;
            for (std::size_t b = a + 1; b < live.size(); ++b) {
                const glm::vec2 d{live[a].x - live[b].x, live[a].z - live[b].z};
                closest = std::min(closest, glm::length(d));
            }
        }
    }
    EXPECT_GT(frames, 60 * 20) << "the raft stood long enough for the sharks to meet at it";
    EXPECT_GT(closest, SharkClearance::SHARK_RADIUS * 1.5f) << "sharks kept apart";
    EXPECT_GT(bites, 0) << "the sharks still reach the raft and bite";
}

}  // namespace
}  // namespace game
