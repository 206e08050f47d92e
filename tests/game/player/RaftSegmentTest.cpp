#include "game/player/RaftSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/reflect/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameRun.h"
#include "game/player/RaftBuilder.h"
#include "services/AudioManager.h"

namespace game {
namespace {

using testing::GameRun;

// The shipped raft on its own, after its first frame; what its segments look like at rest.
class SegmentFeedback : public ::testing::Test {
protected:
    SegmentFeedback() : run({}) {
        raft = engine::Instantiate(run.resources->Load<engine::Template>("Raft")).GetComponent<RaftBuilder>();
        run.Frames(1);
    }

    RaftSegment& At(Segment segment) const { return *raft->GetSegment(segment); }
    void BuildTo(int count) {
        while (raft->CurrentSegmentCount() < count) raft->AddPartOfSegment();
    }
    static std::vector<engine::Color> Colors(const RaftSegment& segment) {
        std::vector<engine::MeshRenderer*> meshes;
        segment.GetSceneObject().GetComponentsInChildren(meshes, true);
        std::vector<engine::Color> colors;
        for (const engine::MeshRenderer* mesh : meshes) colors.push_back(mesh->material.color);
        return colors;
    }
    static glm::vec2 Across(const RaftSegment& segment) {
        const glm::vec3 at = segment.GetTransform().LocalPosition();
        return {at.x, at.z};
    }
    std::int64_t FramesOf(float seconds) const { return static_cast<std::int64_t>(seconds * 60) + 2; }

    GameRun run;
    RaftBuilder* raft = nullptr;
};

TEST_F(SegmentFeedback, ABuiltSegmentGrowsPastItsSizeAndSettlesOnIt) {
    BuildTo(2);
    RaftSegment& built = At(Segment::MiddleTop);
    EXPECT_EQ(built.GetTransform().LocalScale(), glm::vec3(RaftSegment::BUILT_FROM));
    float largest = 0;
    for (std::int64_t i = 0; i < FramesOf(built.buildTime); ++i) {
        run.Frames(1);
        largest = std::max(largest, built.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "an overshoot";
    EXPECT_EQ(built.GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(At(Segment::Middle).GetTransform().LocalScale(), glm::vec3(1))
        << "the first segment is not built";
}

// Hits land one after another or overlap; each time the segment flashes towards red and shakes
// sideways, and ends exactly at its own colours and place.
TEST_F(SegmentFeedback, DamageFlashesAndShakesThenEndsExactlyAsBefore) {
    RaftSegment& middle = At(Segment::Middle);
    const std::vector<engine::Color> rest = Colors(middle);
    const glm::vec2 place = Across(middle);
    ASSERT_FALSE(rest.empty());
    struct Case {
        const char* name;
        std::vector<int> framesBetweenHits;
    };
    const Case cases[] = {{"one hit", {}}, {"a second hit mid-shake", {5}}, {"two hits in one frame", {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raft->TryDamage(middle, 0.1f);
        for (const int frames : c.framesBetweenHits) {
            run.Frames(frames);
            raft->TryDamage(middle, 0.1f);
        }
        run.Frames(2);
        const engine::Color flashed = Colors(middle).front();
        EXPECT_GT(flashed.r - flashed.g, rest.front().r - rest.front().g) << "redder";
        EXPECT_NE(Across(middle), place);
        run.Frames(FramesOf(middle.hitTime));
        EXPECT_EQ(Colors(middle), rest);
        EXPECT_EQ(Across(middle), place);
    }
}

TEST_F(SegmentFeedback, ABreakMidFeedbackLeavesTheSegmentToBeBuiltAgainAsItWas) {
    BuildTo(2);
    RaftSegment& built = At(Segment::MiddleTop);
    run.Frames(FramesOf(built.buildTime));
    const std::vector<engine::Color> rest = Colors(built);
    const glm::vec2 place = Across(built);

    raft->TryDamage(built, 1);
    run.Frames(3);
    raft->TryDamage(built, 5);
    ASSERT_FALSE(built.ActiveSelf());
    EXPECT_EQ(Colors(built), rest);
    EXPECT_EQ(Across(built), place);
    EXPECT_EQ(built.GetTransform().LocalScale(), glm::vec3(1));

    raft->TryDamage(built, 1);  // a bite pending when it broke: no feedback on a broken segment
    EXPECT_EQ(Colors(built), rest);
    BuildTo(2);
    run.Frames(FramesOf(built.buildTime));
    EXPECT_EQ(Colors(built), rest);
    EXPECT_EQ(Across(built), place);
    EXPECT_EQ(built.GetTransform().LocalScale(), glm::vec3(1));
}

// A bite thumps when it lands on a standing segment, the one that breaks it included; a bite
// pending on a segment already gone is silent.
TEST_F(SegmentFeedback, ABiteOnAStandingSegmentThumps) {
    auto& audio = *engine::Instantiate(run.resources->Load<engine::Template>("AudioManager"))
                       .GetComponent<services::AudioManager>();
    audio.Init();
    BuildTo(2);
    struct Case {
        const char* name;
        float damage;
        bool thump;
    };
    const Case cases[] = {{"a bite it holds", 1, true},
                          {"the bite that breaks it", 5, true},
                          {"a bite on the wreck", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.Stop("hit");
        raft->TryDamage(At(Segment::MiddleTop), c.damage);
        EXPECT_EQ(audio.IsPlaying("hit"), c.thump);
    }
}

// Every build, hit and break spawns its effect (and a build its coins) into the scene; all of it
// plays out and goes.
TEST_F(SegmentFeedback, BuildsHitsAndBreaksLeaveNothingBehind) {
    const std::size_t before = run.world.RootCount();
    BuildTo(9);
    for (int i = 1; i < 9; ++i) raft->TryDamage(*raft->segments[static_cast<std::size_t>(i)], 1);
    raft->TryDamage(At(Segment::Middle), 5);
    ASSERT_TRUE(raft->IsDestroyed());
    EXPECT_GT(run.world.RootCount(), before + 9);
    run.Frames(180);
    EXPECT_EQ(run.world.RootCount(), before);
}

}  // namespace
}  // namespace game
