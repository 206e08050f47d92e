#include "game/player/RaftSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
    // Every mesh's colour is its own colour `wear` of the way to the template's worn colour; the
    // shadow under it stays a shadow.
    static void ExpectWorn(const RaftSegment& segment, const std::vector<engine::Color>& own, float wear) {
        std::vector<engine::MeshRenderer*> meshes;
        segment.GetSceneObject().GetComponentsInChildren(meshes, true);
        ASSERT_EQ(meshes.size(), own.size());
        const engine::Color& worn = segment.wornColor;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const bool shadow = meshes[i]->material.surface == engine::Surface::Shadow;
            const float amount = shadow ? 0 : wear * segment.wornAmount.Get();
            const engine::Color& color = meshes[i]->material.color;
            EXPECT_NEAR(color.r, own[i].r + (worn.r - own[i].r) * amount, 1e-5f) << "mesh " << i;
            EXPECT_NEAR(color.g, own[i].g + (worn.g - own[i].g) * amount, 1e-5f) << "mesh " << i;
            EXPECT_NEAR(color.b, own[i].b + (worn.b - own[i].b) * amount, 1e-5f) << "mesh " << i;
            EXPECT_EQ(color.a, own[i].a) << "mesh " << i;
        }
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
// sideways, and ends exactly at its place and at the worn colours of the health it has left.
TEST_F(SegmentFeedback, DamageFlashesAndShakesThenEndsAtItsPlaceAndWear) {
    RaftSegment& middle = At(Segment::Middle);
    const std::vector<engine::Color> rest = Colors(middle);
    const glm::vec2 place = Across(middle);
    ASSERT_FALSE(rest.empty());
    struct Case {
        const char* name;
        std::vector<int> framesBetweenHits;
        float wear;
    };
    const Case cases[] = {
        {"one hit", {}, 0.5f}, {"a second hit mid-shake", {5}, 1}, {"two hits in one frame", {0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (middle.Health() < middle.MaxHealth()) raft->AddPartOfSegment();
        ASSERT_EQ(Colors(middle), rest);
        raft->TryDamage(middle, 1);
        for (const int frames : c.framesBetweenHits) {
            run.Frames(frames);
            raft->TryDamage(middle, 1);
        }
        run.Frames(2);
        const engine::Color flashed = Colors(middle).front();
        EXPECT_GT(flashed.r - flashed.g, rest.front().r - rest.front().g) << "redder";
        EXPECT_NE(Across(middle), place);
        run.Frames(FramesOf(middle.hitTime));
        ExpectWorn(middle, rest, c.wear);
        EXPECT_EQ(Across(middle), place);
    }
}

// A standing segment shows the health it has lost, from its own colours at full health to its
// template's worn colour at one point left, through every way its health changes.
TEST_F(SegmentFeedback, ASegmentLooksAsWornAsTheHealthItHasLost) {
    BuildTo(2);
    RaftSegment& built = At(Segment::MiddleTop);
    run.Frames(FramesOf(built.buildTime));
    const std::vector<engine::Color> rest = Colors(built);
    struct Step {
        const char* name;
        std::function<void()> change;
        float wear;  // of the way from its own colours to wornColor, at wornAmount 1
    };
    const Step steps[] = {
        {"built, at full health", [] {}, 0},
        {"bitten once", [&] { raft->TryDamage(built, 1); }, 0.5f},
        {"bitten to its last point", [&] { raft->TryDamage(built, 1); }, 1},
        {"healed a point", [&] { built.Heal(); }, 0.5f},
        {"repaired by a caught board", [&] { raft->AddPartOfSegment(); }, 0},
        {"a decay tick", [&] { raft->TryDamage(built, 0.5f); }, 0.25f},
        {"below its last point", [&] { raft->TryDamage(built, 1.75f); }, 1},
        {"broken and built again",
         [&] {
             raft->TryDamage(built, 5);
             BuildTo(2);
         },
         0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        run.Frames(FramesOf(std::max(built.hitTime.Get(), built.buildTime.Get())));
        ASSERT_TRUE(built.ActiveSelf());
        ExpectWorn(built, rest, step.wear);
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
