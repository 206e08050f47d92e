/*
 * Starts the first level and checks how the raft window's health bar answers harm and healing. The
 * front line must jump to the new health, the back line must trail after it, and the whole bar
 * must shake and return to its place. One case goes through real raft changes at different
 * spacings, and the other calls the window directly and counts allocations. Both compare with the
 * bar position that SetUp records once the window has finished opening.
 */
#include "ui/windows/RaftWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "AllocationCounter.h"

#include "game/flow/GameRun.h"
#include "game/player/RaftBuilder.h"
#include "game/player/RaftSegment.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/StartWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

// The shipped game in play on its first level, with the raft window's bar at hand.
class RaftWindowTest : public testing::Test {
protected:
    RaftWindowTest() : run({.analyticsDelay = 0}) { run.world.Scenes().LoadAsync(game::GAME_SCENE); }

    // The waiting is done here and not in the constructor, because GoogleTest's ASSERT macros
    // cannot be used in a constructor.
    void SetUp() override {
        ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
        game::G& g = *game::G::Instance();
        ui::ControllerOf(g).GetWindow<ui::StartWindow>()->PlayClick();
        window = ui::ControllerOf(g).GetWindow<ui::RaftWindow>();
        ASSERT_TRUE(window && window->IsVisible());
        raft = g.Session().Raft();
        ASSERT_NE(raft, nullptr);
        // The parent of both lines, so its position shows the shake while their fill amounts show
        // the health.
        bar = &window->GetTransform().Find("Safe/Health")->GetSceneObject().GetTransform();
        line = Part("Safe/Health/Line");
        back = Part("Safe/Health/Back");
        run.Frames(40);  // past the window's opening
        rest = bar->LocalPosition();
    }
    engine::Image* Part(const char* path) const {
        return window->GetTransform().Find(path)->GetSceneObject().GetComponent<engine::Image>();
    }
    // The cast forces a float division: 3 of 4 gives 0.75 where whole numbers would give 0.
    float Health() const { return raft->CurrentHealth() / static_cast<float>(raft->MaxHealth()); }
    game::RaftSegment& Middle() const { return *raft->GetSegment(game::Segment::Middle); }

    GameRun run;
    ui::RaftWindow* window = nullptr;
    game::RaftBuilder* raft = nullptr;
    engine::Transform* bar = nullptr;
    engine::Image* line = nullptr;
    engine::Image* back = nullptr;
    glm::vec3 rest{0};
};

TEST_F(RaftWindowTest, RepeatedHealthChangesEachShowTheHealthWithTheTrailingLineAndTheShake) {
    struct Change {
        const char* name;
        bool heal;
        int framesAfter;  // before the next change
    };
    // Two quick losses, a heal while the second shake still runs, then changes that each settle.
    const Change changes[] = {{"a bite", false, 3},
                              {"a second bite at once", false, 3},
                              {"a heal mid-shake", true, 60},
                              {"a bite after rest", false, 60},
                              {"a heal after rest", true, 60},
                              {"a last bite", false, 60}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const float before = line->FillAmount();
        if (change.heal) {
            raft->AddPartOfSegment();
        } else {
            Middle().DamagePart(1);
        }
        const float health = Health();
        // Without a real change the comparisons below would prove nothing.
        ASSERT_NE(health, before);
        EXPECT_FLOAT_EQ(line->FillAmount(), health) << "the front line jumps";
        EXPECT_FLOAT_EQ(back->FillAmount(), before) << "the trailing line starts from the old value";
        EXPECT_EQ(bar->LocalPosition(), rest) << "an earlier shake is completed at once";

        run.Frames(1);
        if (change.heal) {
            EXPECT_LT(bar->LocalPosition().x, rest.x) << "a heal shakes to the left";
        } else {
            EXPECT_GT(bar->LocalPosition().x, rest.x) << "a loss shakes to the right";
            EXPECT_EQ(back->color, RED) << "and flashes the trailing line";
        }
        const float trailing = back->FillAmount();
        // Distances are compared so that one check serves both directions: going from 1 to 0.75, a
        // trailing value of 0.9 is 0.15 away, less than the starting 0.25.
        EXPECT_LT(std::abs(trailing - health), std::abs(before - health)) << "the trailing line follows";

        // One frame has already run, so a spacing of 3 leaves 2 here and a spacing of 60 leaves
        // 59.
        run.Frames(change.framesAfter - 1);
        if (change.framesAfter >= 60) {
            EXPECT_FLOAT_EQ(back->FillAmount(), health);
            EXPECT_EQ(bar->LocalPosition(), rest);
            EXPECT_EQ(back->color, WHITE);
        }
    }
}

// Once the window has shown a heal and a loss, further changes restart the same tweens.
TEST_F(RaftWindowTest, AHealthChangeAllocatesNothingOnceBothShakesAreMade) {
    window->UpdateHealth(true);
    run.Frames(2);
    window->UpdateHealth(false);
    run.Frames(30);
    std::uint64_t allocations = 0;
    for (int i = 0; i < 20; ++i) {
        // The counter is read tightly around the call, so allocations made while frames run are
        // not counted.
        const std::uint64_t before = bench::AllocationCount();
        // Heals when i is 0, 3, 6 and so on up to 18, which makes 7 heals and 13 losses.
        window->UpdateHealth(i % 3 == 0);
        allocations += bench::AllocationCount() - before;
        // After an even i the next change comes 2 frames later, in mid-shake; after an odd i the
        // bar gets 30 frames to settle. The last i is 19, so the loop ends at rest.
        run.Frames(i % 2 == 0 ? 2 : 30);
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(bar->LocalPosition(), rest) << "the last shake has ended";
}

}  // namespace
}  // namespace ui_test
