/*
 * Checks the rules by which the shipped raft gains and loses health, away from a running level.
 * Boards come in through AddPartOfSegment, which repairs, stores or builds, and harm comes in
 * through TryDamage, which spends a stored board before it touches a segment. The fixture counts
 * the raft's events, and BuildTo brings it to a wanted size by adding boards. Segments are built
 * at the lowest free index, so a size also tells which segments stand, as long as none has broken.
 */
#include "game/player/RaftBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/LootCoin.h"
#include "game/player/RaftDestroyer.h"

namespace game {
namespace {

using testing::GameRun;

// The shipped raft on its own (no session: nobody is paid, coins still pop), after its first frame.
class Raft : public ::testing::Test {
protected:
    // The handlers are attached before the first frame, and heals is cleared after it so that
    // reports made while the raft starts up do not show in a test's expectations.
    Raft() : run({}) {
        raft = engine::Instantiate(run.resources->Load<engine::Template>("Raft")).GetComponent<RaftBuilder>();
        raft->OnChangeHealth.Add([this](bool heal) { heals.push_back(heal); });
        raft->OnSegmentDestroy.Add([this] { ++segmentsDestroyed; });
        raft->OnRaftDestroyed.Add([this] { ++raftDestroyed; });
        run.Frames(1);
        heals.clear();
    }

    // Also used on broken segments: their object can still be asked for its health, so use Exists
    // to learn whether one stands.
    RaftSegment& At(Segment segment) const { return *raft->GetSegment(segment); }
    // Boards until the raft has `count` segments.
    void BuildTo(int count) {
        while (raft->CurrentSegmentCount() < count) raft->AddPartOfSegment();
    }
    // Returns coins found among the world's roots, in root order. Callers read it before further
    // frames, while the coins are still where they popped.
    std::vector<glm::vec3> CoinPositions() const {
        std::vector<glm::vec3> positions;
        for (std::size_t i = 0; i < run.world.RootCount(); ++i)
            if (run.world.GetRoot(i).GetSceneObject().GetComponent<LootCoin>())
                positions.push_back(run.world.GetRoot(i).Position());
        return positions;
    }

    // Has to stay the first member: it owns the world and the resources that the constructor body
    // uses to make the raft.
    GameRun run;
    RaftBuilder* raft = nullptr;
    std::vector<bool> heals;
    int segmentsDestroyed = 0, raftDestroyed = 0;
};

TEST_F(Raft, StartsWithTheMiddleAloneAndBoardsFirstRepairThenStoreThenBuild) {
    EXPECT_EQ(raft->CurrentSegmentCount(), 1);
    EXPECT_TRUE(raft->Exists(Segment::Middle));
    EXPECT_EQ(raft->CurrentHealth(), 3);
    // Nine places at 3 points each, counted whether or not they are built.
    EXPECT_EQ(raft->MaxHealth(), 27);

    raft->TryDamage(At(Segment::Middle), 1);
    EXPECT_EQ(heals, std::vector<bool>{false});
    raft->AddPartOfSegment();
    EXPECT_EQ(At(Segment::Middle).Health(), 3) << "repaired, not stored";
    EXPECT_EQ(raft->AddedPartsCount(), 0);

    raft->AddPartOfSegment();
    raft->AddPartOfSegment();
    EXPECT_EQ(raft->AddedPartsCount(), 2);
    // Stored boards count as health: 3 for the middle and 2 in store.
    EXPECT_EQ(raft->CurrentHealth(), 5);
    EXPECT_TRUE(CoinPositions().empty());
    // The third board fills the store, which is emptied into a new segment at full health. The
    // coins pop at that segment, not at the raft's centre.
    raft->AddPartOfSegment();
    EXPECT_EQ(raft->AddedPartsCount(), 0);
    EXPECT_TRUE(raft->Exists(Segment::MiddleTop));
    EXPECT_EQ(At(Segment::MiddleTop).Health(), 3);
    const std::vector<glm::vec3> coins = CoinPositions();
    ASSERT_EQ(coins.size(), 5u);
    for (const glm::vec3& at : coins) EXPECT_EQ(at, At(Segment::MiddleTop).GetTransform().Position());
    // The third stored board raised the health; turning the store into a segment keeps it.
    EXPECT_EQ(heals, (std::vector<bool>{false, true, true, true, true, false}));
}

TEST_F(Raft, AHitWithBoardsInStoreSpendsExactlyOneWhateverTheDamage) {
    raft->AddPartOfSegment();
    raft->AddPartOfSegment();
    // Applied to the middle, 2.5 would leave 0.5. Instead one of the two boards goes and the rest
    // of the damage is dropped, not carried over to the segment.
    raft->TryDamage(At(Segment::Middle), 2.5f);
    EXPECT_EQ(raft->AddedPartsCount(), 1);
    EXPECT_EQ(At(Segment::Middle).Health(), 3);
    EXPECT_FALSE(run.log.Contains("DamagePart"));
    // This hit spends the last board, so the next one is the first to reach the middle: 3 - 2.5 =
    // 0.5.
    raft->TryDamage(At(Segment::Middle), 2.5f);
    raft->TryDamage(At(Segment::Middle), 2.5f);
    EXPECT_EQ(At(Segment::Middle).Health(), 0.5f);
    EXPECT_TRUE(run.log.Contains("DamagePart Middle"));
}

TEST_F(Raft, ARepairStopsAtFullHealthAndTheRestOfTheBoardsAreStored) {
    // Each board repairs one point, up to 3. After damage of 1.5 the first board gives 2.5 and the
    // second stops at 3, so none is stored. After damage of 0.5 the first board already fills the
    // segment and the second goes into the store.
    const struct {
        float damage;
        int boards;
        float health;
        int stored;
    } cases[] = {
        {0.5f, 1, 3, 0},  // 2.5 + 1 would be 3.5
        {0.5f, 2, 3, 1}, {1.5f, 1, 2.5f, 0}, {1.5f, 2, 3, 0}, {2.5f, 3, 3, 0},
    };
    for (const auto& c : cases) {
        // A new raft for each case, so neither damage nor stored boards carry over from the one
        // before.
        RaftBuilder& own =
            *engine::Instantiate(run.resources->Load<engine::Template>("Raft")).GetComponent<RaftBuilder>();
        run.Frames(1);
        RaftSegment& middle = *own.GetSegment(Segment::Middle);
        own.TryDamage(middle, c.damage);
        for (int board = 0; board < c.boards; ++board) own.AddPartOfSegment();
        EXPECT_EQ(middle.Health(), c.health) << "damage " << c.damage << ", boards " << c.boards;
        EXPECT_EQ(own.AddedPartsCount(), c.stored) << "damage " << c.damage << ", boards " << c.boards;
        // An overshooting repair would show here as health above one full segment plus the boards
        // in store.
        EXPECT_LE(own.CurrentHealth(), static_cast<float>(own.SegmentHealth() + c.stored));
    }
}

TEST_F(Raft, AFullRaftPaysFromItsOwnPlaceForAnotherSegmentsWorthOfBoards) {
    BuildTo(9);
    // The builds popped coins of their own. They must be gone before the payment under test, or
    // they would be counted with it.
    run.Frames(60);
    ASSERT_TRUE(CoinPositions().empty());
    // With no free place the full store is still emptied and paid for, so boards do not pile up
    // and the count of segments stays at nine.
    for (int board = 0; board < raft->SegmentHealth(); ++board) raft->AddPartOfSegment();
    EXPECT_EQ(raft->CurrentSegmentCount(), 9);
    EXPECT_EQ(raft->AddedPartsCount(), 0);
    const std::vector<glm::vec3> coins = CoinPositions();
    ASSERT_EQ(coins.size(), 5u);
    for (const glm::vec3& at : coins) EXPECT_EQ(at, raft->GetTransform().Position());
}

TEST_F(Raft, ACornerBreaksOnceBothItsEdgeNeighboursAreGone) {
    BuildTo(6);  // up to RightTop
    // RightTop touches Right and MiddleTop, and one of the two is enough to hold it.
    raft->TryDamage(At(Segment::Right), 3);
    EXPECT_TRUE(raft->Exists(Segment::RightTop)) << "MiddleTop still holds it";
    raft->TryDamage(At(Segment::MiddleTop), 3);
    EXPECT_FALSE(raft->Exists(Segment::RightTop));
    // Right, MiddleTop and the corner that fell with them are each reported. Six segments less
    // three leave Middle, MiddleBottom and Left.
    EXPECT_EQ(segmentsDestroyed, 3);
    EXPECT_EQ(raft->CurrentSegmentCount(), 3);
    EXPECT_EQ(raftDestroyed, 0);
}

TEST_F(Raft, SharksAimAtTheNearestOuterSegmentAndAtTheMiddleOnlyWhenItIsLast) {
    // With no outer segment standing, the middle is the target.
    EXPECT_EQ(raft->GetNearSegment({0, 0, 1}), &At(Segment::Middle));
    BuildTo(5);  // Middle, MiddleTop, MiddleBottom, Right, Left
    struct Case {
        glm::vec3 from;
        Segment nearest;
    } const cases[] = {
        {{0, 0, 0.1f}, Segment::MiddleTop},  // the middle is nearer, but never a target now
        {{0, 0, -9}, Segment::MiddleBottom}, {{9, 0, 1}, Segment::Right},
        {{2, 0, 2}, Segment::Right},  // a tie of MiddleTop and Right: the higher index
        {{-9, 0, 0}, Segment::Left},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raft->GetNearSegment(c.from), &At(c.nearest)) << c.from.x << "," << c.from.z;
    // Asks for the position from the same place as the case above that chose Right, so the two
    // lookups must agree.
    EXPECT_EQ(raft->GetRealNearSegmentPosition({9, 0, 1}), At(Segment::Right).GetTransform().Position());
}

TEST_F(Raft, ARebuiltSegmentReportsItsDamageAndBreakAgainAndOneBreakIsHeardOnce) {
    BuildTo(2);
    raft->TryDamage(At(Segment::MiddleTop), 3);
    ASSERT_EQ(segmentsDestroyed, 1);
    heals.clear();

    // A pending bite on the broken segment: its health drops, nothing reaches the builder.
    raft->TryDamage(At(Segment::MiddleTop), 1);
    // The broken segment stood at 0 and goes on to -1. Health is not held at zero, so a value
    // below it does not mean that the segment broke a second time.
    EXPECT_EQ(At(Segment::MiddleTop).Health(), -1);
    EXPECT_TRUE(heals.empty());
    EXPECT_EQ(segmentsDestroyed, 1);

    // The store is empty after the break, so this takes three boards. The same segment object is
    // used again, and its reports must be heard once each and not doubled by the rebuild.
    BuildTo(2);
    ASSERT_TRUE(raft->Exists(Segment::MiddleTop)) << "built again at the lowest free index";
    heals.clear();
    raft->TryDamage(At(Segment::MiddleTop), 1);
    EXPECT_EQ(heals, std::vector<bool>{false}) << "its damage is heard again";
    // With the point just lost this makes 3, so the segment breaks exactly now.
    raft->TryDamage(At(Segment::MiddleTop), 2);
    EXPECT_EQ(segmentsDestroyed, 2) << "its break is heard again, once";
    // Only the standing middle counts; neither a broken segment's leftover health nor a stored
    // board adds to it.
    EXPECT_EQ(raft->CurrentHealth(), 3);
}

TEST_F(Raft, ACupGoesToAFreeOuterSlotOrBackIntoTheWater) {
    engine::Transform& water = run.world.CreateObject("Water").GetTransform();
    const auto makeCup = [&] {
        auto& cup = *engine::Instantiate(run.resources->Load<engine::Template>("Loot/Cup"),
                                         glm::vec3(0, 0.3f, 5), glm::quat(1, 0, 0, 0), &water)
                         .GetComponent<AccumulativeLoot>();
        // The cup has to know its water before it is offered to the raft, because that is where it
        // goes back to when no slot is free.
        cup.SetWaterTransform(water);
        return &cup;
    };
    AccumulativeLoot* first = makeCup();
    run.Frames(1);
    raft->TryAddItemInFreePoint(*first);
    EXPECT_EQ(first->GetTransform().Parent(), &water) << "only the middle stands";
    EXPECT_TRUE(first->IsMoving());

    BuildTo(2);
    // The order matters: MiddleTop has two slots, so the first two cups take them and the third is
    // left over.
    std::vector<AccumulativeLoot*> cups{first, makeCup(), makeCup()};
    run.Frames(1);
    for (AccumulativeLoot* cup : cups) raft->TryAddItemInFreePoint(*cup);
    EXPECT_TRUE(cups[0]->GetTransform().IsChildOf(At(Segment::MiddleTop).GetTransform()));
    EXPECT_TRUE(cups[1]->GetTransform().IsChildOf(At(Segment::MiddleTop).GetTransform()));
    // Zero relative to its slot, so the cup sits exactly on the slot's point and keeps nothing of
    // its floating position.
    EXPECT_EQ(cups[1]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(cups[2]->GetTransform().Parent(), &water) << "both slots taken";
    EXPECT_EQ(At(Segment::MiddleTop).GetLootPoints().GetFreePointForNextLoot(), nullptr);

    run.world.Destroy(cups[0]->GetSceneObject());
    // The slot is asked again only after a frame, once the destruction has been carried out.
    run.Frames(1);
    EXPECT_NE(At(Segment::MiddleTop).GetLootPoints().GetFreePointForNextLoot(), nullptr)
        << "a slot whose cup is gone is free";
}

TEST_F(Raft, TheDestroyerTicksHalfAPointAtTheLastSegmentOrOneWholeStoredBoard) {
    RaftDestroyer& destroyer = *raft->GetComponent<RaftDestroyer>();
    BuildTo(2);
    raft->AddPartOfSegment();
    destroyer.StartRoutine(destroyer.Destroying());
    EXPECT_TRUE(destroyer.IsActive());
    // The wait comes before the tick, and the extra frame covers the start of the routine. With a
    // delay of 2 s this would be 121 frames. Later waits go by whole periods and keep that one
    // frame of lead.
    run.Frames(static_cast<std::int64_t>(destroyer.destroyDelay * 60) + 1);
    EXPECT_EQ(raft->AddedPartsCount(), 0) << "a whole board for half a point";
    EXPECT_EQ(At(Segment::MiddleTop).Health(), 3);
    run.Frames(static_cast<std::int64_t>(destroyer.destroyDelay * 60));
    EXPECT_EQ(At(Segment::MiddleTop).Health(), 2.5f) << "the last segment";
    EXPECT_EQ(At(Segment::Middle).Health(), 3);
    EXPECT_EQ(raft->LastHarm(), RaftHarm::Decay);

    // Stop does not cut short the wait in progress. One more tick takes MiddleTop from 2.5 to 2,
    // and the two further periods below show that it was the last.
    destroyer.Stop();
    run.Frames(static_cast<std::int64_t>(destroyer.destroyDelay * 60) + 1);
    EXPECT_EQ(At(Segment::MiddleTop).Health(), 2) << "the tick already waited for still comes";
    run.Frames(static_cast<std::int64_t>(destroyer.destroyDelay * 60) * 2);
    EXPECT_EQ(At(Segment::MiddleTop).Health(), 2);
}

TEST_F(Raft, AfterAnInnerSegmentBreaksTheDestroyerTicksAtTheLastStandingOne) {
    RaftDestroyer& destroyer = *raft->GetComponent<RaftDestroyer>();
    BuildTo(4);
    ASSERT_TRUE(raft->Exists(Segment::Right));
    // Leaves a gap at index 2 with Right standing at index 3. Three segments remain, so taking the
    // count less one as the last index would give 2, the broken segment.
    raft->TryDamage(At(Segment::MiddleBottom), 3);
    ASSERT_FALSE(raft->Exists(Segment::MiddleBottom));
    ASSERT_EQ(raft->CurrentSegmentCount(), 3);
    ASSERT_EQ(raft->GetLastSegment(), &At(Segment::Right));
    // Breaking MiddleBottom logged its own damage. Clearing the log leaves only what the destroyer
    // does for the search below.
    run.log.Clear();

    destroyer.StartRoutine(destroyer.Destroying());
    const auto period = static_cast<std::int64_t>(destroyer.destroyDelay * 60);
    run.Frames(period + 1);
    EXPECT_EQ(At(Segment::Right).Health(), 2.5f);
    run.Frames(period);
    EXPECT_EQ(At(Segment::Right).Health(), 2);
    EXPECT_EQ(At(Segment::MiddleBottom).Health(), 0) << "the broken segment is left alone";
    // Health alone might hide a hit that was logged but had no effect, so the log is searched as
    // well.
    for (const auto& line : run.log.Lines())
        EXPECT_EQ(line.text.find("DamagePart MiddleBottom"), std::string::npos) << line.text;

    // Right has 2 points left after two ticks, so 2 are enough to break it. The destroyer keeps
    // running and must pick its target anew, now the middle.
    raft->TryDamage(At(Segment::Right), 2);
    raft->TryDamage(At(Segment::MiddleTop), 3);
    ASSERT_EQ(raft->CurrentSegmentCount(), 1);
    run.Frames(period);
    EXPECT_EQ(At(Segment::Middle).Health(), 2.5f) << "down to the middle alone";
}

}  // namespace
}  // namespace game
