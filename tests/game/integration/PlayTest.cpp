/*
 * Plays throws, shark fights and raft breakages through a running level and checks what they do to
 * the raft, the session's pay and the windows. Each test builds its own PlayRun, hooks counters
 * onto the game's events, drives the joystick with Throw or Touch, then steps frames for a fixed
 * count or until a condition holds within a frame limit. Throw answers whether a hook went out and
 * HookBack whether it returned, so what a throw brings in is checked after HookBack. The handlers
 * write into the test's locals by reference, so those locals must stay alive while frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/integration/PlayRun.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/LootCoin.h"
#include "game/sharks/Shark.h"
#include "game/sharks/SharkMotion.h"
#include "ui/windows/WinWindow.h"

namespace game {
namespace {

using testing::PlayRun;

// Full deflection toward the screen's bottom aims away from it: straight ahead, +Z.
constexpr glm::vec2 PULL_BACK{0, -1};
// Long enough for the full aim power (the player's aimMaxPowerTime is 1.2 s).
constexpr int FULL_POWER_FRAMES = 80;

// A found match adds 1 and a miss adds 0, so this counts lines, not occurrences: a line that holds
// the text twice still adds one.
std::size_t Count(const support::PlatformLog::Capture& log, const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
}

// Looks at the world's root objects without going down into their children, so a coin parented to
// another object would not be counted.
std::size_t CoinsFlying(engine::World& world) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        count += world.GetRoot(i).GetSceneObject().GetComponent<LootCoin>() != nullptr;
    return count;
}

TEST(Play, ADragAndReleaseThrowsTheHookWhichBringsABoardOnItsPathAndTheRaftHealthRises) {
    PlayRun play;
    // Level 1 lays its extra board at (0, 0, 4), in the path of a throw straight ahead.
    const engine::Ref<engine::SceneObject> board = play.TheLevel().Boards().front();
    // Guards the premise: if the level's board lay elsewhere, the throw below would miss it and
    // the later failures would point at the hook instead of the level.
    ASSERT_EQ(board->GetTransform().Position(), glm::vec3(0, 0, 4));
    std::vector<bool> heals;
    play.Raft().OnChangeHealth.Add([&](bool heal) { heals.push_back(heal); });
    int shots = 0;
    play.ThePlayer().OnShoot.Add([&] { ++shots; });

    // 80 frames at 60 a second are 1.33 s, past the 1.2 s that full power takes, so the aim has
    // stopped growing by the time of the release.
    ASSERT_TRUE(play.Throw(PULL_BACK, FULL_POWER_FRAMES));
    EXPECT_EQ(shots, 1);
    EXPECT_NEAR(play.ThePlayer().AimDirection().z, 9, 1e-3) << "full power: the longest aim";
    EXPECT_NEAR(play.ThePlayer().AimDirection().x, 0, 1e-3);
    ASSERT_TRUE(play.HookBack());
    EXPECT_EQ(heals, std::vector<bool>{true});
    // The raft's health includes stored boards: 3 for the middle and 1 for the board in store make
    // 4.
    EXPECT_EQ(play.Raft().CurrentHealth(), 4) << "the middle is whole, so the board is stored";
    EXPECT_EQ(play.Raft().AddedPartsCount(), 1);
    // The board's removal is looked for one frame after the hook is back. The Ref then tests false
    // instead of dangling, which is why the board is held by Ref and not by a plain reference.
    play.run.Frames(1);
    EXPECT_FALSE(board) << "gone with the hook view";
}

TEST(Play, AShortOrSlightDragOnlyStopsAimingAndThrowsNothing) {
    PlayRun play;
    int shots = 0;
    play.ThePlayer().OnShoot.Add([&] { ++shots; });
    // Exactly 0.2 is not longer than the threshold.
    EXPECT_FALSE(play.Throw({0, -0.2f}, 5));
    // The aim has to end although nothing was thrown, otherwise the player would be left aiming
    // with no finger down.
    EXPECT_FALSE(play.ThePlayer().IsAiming());
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(play.Raft().AddedPartsCount(), 0);
}

TEST(Play, StoredBoardsBuildTheNextSegmentWhichPaysTheRaftsCoins) {
    PlayRun play;
    // With level 1's own board at 4: four boards ahead, three build a segment, one is stored.
    for (float z : {2.5f, 5.5f, 7.0f}) play.Place("Loot/Board", {0, 0, z});
    std::vector<std::int32_t> earned;
    play.TheSession().OnEarnCoins.Add([&](std::int32_t total) { earned.push_back(total); });

    ASSERT_TRUE(play.Throw(PULL_BACK, FULL_POWER_FRAMES));
    ASSERT_TRUE(play.HookBack());
    // The third board completes a segment and the fourth starts the store again. That gives health
    // 3 for the middle, 3 for the new segment and 1 for the stored board, 7 in all.
    EXPECT_TRUE(play.Raft().Exists(Segment::MiddleTop)) << "the lowest free index";
    EXPECT_EQ(play.Raft().CurrentSegmentCount(), 2);
    EXPECT_EQ(play.Raft().AddedPartsCount(), 1);
    EXPECT_EQ(play.Raft().CurrentHealth(), 7);
    EXPECT_EQ(earned, std::vector<std::int32_t>{10}) << "the raft's coinCount";
    // The coins are visual: five of them pop for a payment of 10, so their number says nothing
    // about the amount earned.
    EXPECT_EQ(CoinsFlying(play.run.world), 5u);
    play.run.Frames(60);
    EXPECT_EQ(CoinsFlying(play.run.world), 0u) << "each coin flies to the player and is gone";
}

TEST(Play, AHookCatchesOnlyWhatComesWithinReachAndNothingIsCollectedOnceTheRaftIsGone) {
    PlayRun play;
    // Beside the path: the sweep passes it by.
    engine::SceneObject& aside = play.Place("Loot/Board", {3, 0, 6});
    ASSERT_TRUE(play.Throw(PULL_BACK, FULL_POWER_FRAMES));
    ASSERT_TRUE(play.HookBack());
    // The layer serves as the evidence: a board still on LOOT has not been taken by the hook.
    EXPECT_EQ(aside.Layer(), engine::PhysicsLayers::LOOT) << "never grabbed";

    play.Place("Loot/Board", {0, 0, 6});
    ASSERT_TRUE(play.Throw(PULL_BACK, FULL_POWER_FRAMES));
    // The middle has to go between the throw and the return, so that the hook left from a standing
    // raft and comes back to none.
    play.Raft().GetSegment(Segment::Middle)->Destroy();
    // Read after the middle is destroyed, so the comparison isolates what the returning boards
    // add, which must be nothing.
    const float health = play.Raft().CurrentHealth();
    ASSERT_TRUE(play.HookBack());
    EXPECT_EQ(play.Raft().CurrentHealth(), health) << "the boards sink with the hook view";
}

TEST(Play, ASharkBesideASegmentBitesItOncePerEatingTime) {
    PlayRun play;
    engine::SceneObject& object = engine::Instantiate(play.run.resources->Load<engine::Template>("Shark"),
                                                      &play.TheLevel().GetTransform());
    // The test places this shark itself instead of letting the level send it, so it also has to
    // call Init before any frame runs.
    SharkMotion& motion = *object.GetComponent<SharkMotion>();
    motion.Init(play.TheLevel().GetTransform().Position(), 8);
    RaftSegment& middle = *play.Raft().GetSegment(Segment::Middle);
    std::vector<double> bites;
    middle.OnDamage.Add([&] { bites.push_back(play.run.GameTime()); });

    // The middle turning inactive is the sign that it broke. The limit of 2400 frames is 40 s,
    // room for the shark to arrive and bite three times.
    ASSERT_TRUE(play.run.RunUntil([&] { return !middle.ActiveSelf(); }, 60 * 40));
    ASSERT_EQ(bites.size(), 3u) << "health 3, one point a bite";
    // Bites land on whole frames, so the gap between two may be off by about a frame; the
    // tolerance of 1.5 frames is 0.025 s. The first bite has no predecessor, hence the start at 1.
    for (std::size_t i = 1; i < bites.size(); ++i)
        EXPECT_NEAR(bites[i] - bites[i - 1], motion.eatingTime, 1.5 / 60);
    EXPECT_EQ(motion.TargetSegment(), &middle);
    EXPECT_EQ(play.TheSession().GetState(), Session::State::Lost);
    EXPECT_EQ(play.Raft().LastHarm(), RaftHarm::Bite) << "what the raft went down to";
}

TEST(Play, ThreeThrowsThatReachASharkKillItItPaysAndLeavesTheLevelsList) {
    // The list holds one enemy due at time 0, so it is there within the first few frames.
    PlayRun play(R"([{"Time": 0}])");
    ASSERT_TRUE(play.run.RunUntil([&] { return play.TheLevel().Enemies().size() == 1; }, 5));
    const engine::Ref<engine::SceneObject> object = play.TheLevel().Enemies().front();
    Shark& shark = *object->GetComponent<Shark>();
    engine::Collider& collider = *object->GetComponent<engine::Collider>();
    // The collider has to be seen off before it is waited for to come on. Without this step the
    // next wait could succeed at once on a collider that had not yet been switched off.
    EXPECT_TRUE(play.run.RunUntil([&] { return !collider.Enabled(); }, 60)) << "submerged on arrival";
    // Surfaced at the middle segment, biting.
    ASSERT_TRUE(play.run.RunUntil([&] { return collider.Enabled(); }, 60 * 40));
    ASSERT_EQ(shark.Motion()->TargetSegment(), play.Raft().GetSegment(Segment::Middle));
    // Listening starts only now, so the list holds just what the kill pays.
    std::vector<std::int32_t> earned;
    play.TheSession().OnEarnCoins.Add([&](std::int32_t total) { earned.push_back(total); });

    for (int hit = 1; hit <= 3; ++hit) {
        // Read anew for each throw, because the shark may have moved since the last one.
        const glm::vec3 at = object->GetTransform().Position();
        // Drag away from the shark, so that the aim points at it; a short hold aims short.
        ASSERT_TRUE(play.Throw(-glm::normalize(glm::vec2(at.x, at.z)), 2)) << "throw " << hit;
        ASSERT_TRUE(play.HookBack());
        EXPECT_EQ(shark.GetHealth()->CurrentHealth(), 3 - hit) << "one point per throw";
    }
    EXPECT_TRUE(shark.IsDead());
    EXPECT_EQ(earned, std::vector<std::int32_t>{5}) << "the shark's coinCount";
    EXPECT_TRUE(play.TheLevel().Enemies().empty());
    EXPECT_EQ(play.TheSession().GetState(), Session::State::Playing) << "killed before it ate the raft";
    // The middle may have been bitten before the kill, so its present health is the baseline and
    // not the full 3.
    const float health = play.Raft().GetSegment(Segment::Middle)->Health();
    play.run.Frames(60);
    EXPECT_EQ(play.Raft().GetSegment(Segment::Middle)->Health(), health) << "a dead shark bites no more";
    // The shark leaves the level's list at its death but its object lives on for a while; the Ref
    // tells when it is really gone.
    ASSERT_TRUE(play.run.RunUntil([&] { return !object; }, 60 * 3)) << "removed after its dying time";
}

TEST(Play, APressWhileTheHookIsOutAimsOnceItIsBackAndAReleaseBeforeThatDoesNothing) {
    PlayRun play;
    int shots = 0;
    play.ThePlayer().OnShoot.Add([&] { ++shots; });
    ASSERT_TRUE(play.Throw(PULL_BACK, 10));
    // The press and its release both come while the first hook is still out, so no finger is down
    // when the hook returns.
    play.Touch(engine::InputPhase::Down, {0, 0});
    play.Touch(engine::InputPhase::Up, {0, 0});
    ASSERT_TRUE(play.HookBack());
    play.run.Frames(2);
    EXPECT_FALSE(play.ThePlayer().IsAiming()) << "the release cancelled the wait";

    ASSERT_TRUE(play.Throw(PULL_BACK, 10));
    play.Touch(engine::InputPhase::Down, {0, 0});
    // A drag of 0.6 is well past the 0.2 threshold, so only the missing hook can keep the aim from
    // starting.
    play.Touch(engine::InputPhase::Move, {0.6f, 0});
    EXPECT_FALSE(play.ThePlayer().IsAiming()) << "waits for the hook";
    ASSERT_TRUE(play.HookBack());
    play.run.Frames(2);
    EXPECT_TRUE(play.ThePlayer().IsAiming()) << "the finger is still down";
    play.Touch(engine::InputPhase::Up, {0.6f, 0});
    play.run.Frames(1);
    // Two shots come from the Throw calls and the third from the release just made. The press that
    // was cancelled earlier added none.
    EXPECT_EQ(shots, 3);
    EXPECT_LT(play.ThePlayer().AimDirection().x, 0) << "away from the drag";
}

// Finds hook views by object name among the roots, so it depends on the view being a root object
// called exactly HookView.
std::size_t HookViews(engine::World& world) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        count += world.GetRoot(i).GetSceneObject().Name() == "HookView";
    return count;
}

TEST(Play, AFingerThatLiftsAndPressesAgainWithinOneFrameThrowsOnce) {
    // What reaches the joystick in the one frame that ends a drag.
    const std::vector<std::vector<engine::InputPhase>> endings = {
        {engine::InputPhase::Up, engine::InputPhase::Down},
        {engine::InputPhase::Up, engine::InputPhase::Down, engine::InputPhase::Up},
        {engine::InputPhase::Up, engine::InputPhase::Down, engine::InputPhase::Up, engine::InputPhase::Down},
    };
    for (const auto& ending : endings) {
        PlayRun play;
        int shots = 0;
        play.ThePlayer().OnShoot.Add([&] { ++shots; });
        play.Touch(engine::InputPhase::Down, {0, 0});
        play.Touch(engine::InputPhase::Move, PULL_BACK);
        play.run.Frames(10);
        // The events are placed at the centre of the stick's rectangle on the screen, so that a
        // new press does land on the stick.
        const engine::UiRect& rect = *play.Stick().GetComponent<engine::UiRect>();
        const glm::vec2 at = rect.GetScreenRect().Center();
        // Pushed straight into the finger input with no frame run in between, so the next frame
        // meets the whole sequence at once. They share one finger id, as a single finger that
        // lifts and presses again would.
        for (const engine::InputPhase phase : ending)
            engine::FingerInput::Current().Push({engine::InputSource::Touch, phase, 1, 1, at});
        // Sampled after each frame, because a second hook view might appear and vanish before the
        // two seconds are over and a check at the end would miss it.
        std::size_t mostViews = 0;
        for (int frame = 0; frame < 120; ++frame) {
            play.run.Frames(1);
            mostViews = std::max(mostViews, HookViews(play.run.world));
        }
        const std::string what = std::to_string(ending.size()) + " events in the last frame";
        EXPECT_EQ(shots, 1) << what;
        EXPECT_EQ(mostViews, 1u) << what;
        EXPECT_EQ(HookViews(play.run.world), 0u) << what << ": the hook view goes with the throw";
        EXPECT_FALSE(play.ThePlayer().IsShooting()) << what;
        // Endings that finish with Down leave the finger pressed. It has to lift before the next
        // Throw, which presses again.
        if (ending.back() == engine::InputPhase::Down) play.Touch(engine::InputPhase::Up, {0, 0});
        EXPECT_EQ(shots, 1) << what << ": the ignored press throws nothing when it lifts";
        EXPECT_TRUE(play.Throw(PULL_BACK, 10)) << what << ": the stick still works";
        EXPECT_EQ(shots, 2) << what;
    }
}

TEST(Play, ABoardThatAHookBringsBackAfterTheWinBuildsItsSegmentButPaysNothingTheRecordWouldNotKeep) {
    // The level ends on the frame after the first shot starts its clock: the hook is still out. No
    // template may give a level no time; code may.
    PlayRun play;
    play.TheLevel().duration = 0;
    RaftBuilder& raft = play.Raft();
    // Starts at 1 to store one board fewer than a segment needs: with a segment health of 3, two
    // boards. The board on the hook is then the third and completes the segment.
    for (int board = 1; board < raft.SegmentHealth(); ++board) raft.AddPartOfSegment();
    // The save may already hold coins, so the amount kept is measured as a difference from here.
    const std::int32_t coinsBefore = G::Instance()->Save().Coins();
    ASSERT_TRUE(play.Throw(PULL_BACK, FULL_POWER_FRAMES));
    ASSERT_TRUE(play.run.RunUntilState(Session::State::Won, 5));
    // Confirms the order this test depends on: the win has come while the hook is still out.
    ASSERT_TRUE(play.ThePlayer().IsShooting());
    ASSERT_TRUE(play.HookBack());
    EXPECT_EQ(raft.CurrentSegmentCount(), 2) << "the level's own board built the next segment";
    EXPECT_EQ(CoinsFlying(play.run.world), 0u) << "no coins pop for a pay that is not taken";

    ui::WindowsController& windows = ui::ControllerOf(*G::Instance());
    ASSERT_TRUE(play.run.RunUntil([&] { return windows.GetWindow<ui::WinWindow>() != nullptr; }, 90));
    const ui::WinWindow& win = *windows.GetWindow<ui::WinWindow>();
    ASSERT_TRUE(win.coinCounter);
    // Reads the stored preferences and not the running session, so it proves what was written. The
    // window's text and the session's total are both held against it.
    const std::int32_t kept = play.run.preferences.Store().GetInt("coins") - coinsBefore;
    EXPECT_EQ(win.coinCounter->GetText(), std::to_string(kept)) << "what the window shows is what is kept";
    EXPECT_EQ(play.TheSession().GetEarnedCoins(), kept);
}

TEST(Play, WhenTheTimeIsUpASharkDivesAndLeaves) {
    PlayRun play(R"([{"Time": 0}])", 4);
    ASSERT_TRUE(play.run.RunUntil([&] { return play.TheLevel().Enemies().size() == 1; }, 5));
    // Held by Ref because the shark is destroyed during this test and the final wait asks whether
    // it still exists.
    const engine::Ref<engine::SceneObject> shark = play.TheLevel().Enemies().front();
    play.TheLevel().PauseTimer(false);  // the tutorial's clock waits for a first throw otherwise
    ASSERT_TRUE(play.run.RunUntil([&] { return play.TheLevel().IsFinished(); }, 60 * 5));
    ASSERT_TRUE(shark);
    // The height is taken once the level has finished, so the drop over the next ten frames
    // belongs to the dive.
    const float height = shark->GetTransform().Position().y;
    play.run.Frames(10);
    ASSERT_TRUE(shark);
    EXPECT_LT(shark->GetTransform().Position().y, height) << "sinking";
    EXPECT_TRUE(play.run.RunUntil([&] { return !shark; }, 60 * 20)) << "gone once back at its arrival circle";
}

TEST(Play, TheMiddleBreakingBreaksEveryOtherSegmentInOrderAndTheLevelIsLostOnce) {
    PlayRun play;
    RaftBuilder& raft = play.Raft();
    // Eight segments at 3 boards each take 24 boards. The store ends empty, which matters below: a
    // stored board would take the hit in the middle's place.
    for (int board = 0; board < 8 * raft.SegmentHealth(); ++board) raft.AddPartOfSegment();
    ASSERT_EQ(raft.CurrentSegmentCount(), 9);
    // Each report of a destroyed segment: the segment that has just gone.
    std::vector<int> broken;
    std::vector<bool> gone(9, false);
    // The event does not say which segment broke, so each call looks for segments newly missing
    // and notes their index. The gone flags keep one from being noted again at later calls.
    raft.OnSegmentDestroy.Add([&] {
        for (int i = 0; i < 9; ++i)
            if (!gone[i] && !raft.Exists(static_cast<Segment>(i))) {
                gone[i] = true;
                broken.push_back(i);
            }
    });
    int destroyed = 0;
    raft.OnRaftDestroyed.Add([&] { ++destroyed; });

    raft.TryDamage(*raft.GetSegment(Segment::Middle), 3);
    EXPECT_EQ(broken, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "in array order, each reported once";
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(raft.IsDestroyed());
    EXPECT_EQ(play.TheSession().GetState(), Session::State::Lost);
    // A second and a half of further frames gives a repeated loss time to show itself as a second
    // log line.
    play.run.Frames(90);
    EXPECT_EQ(Count(play.run.log, "(LoseWindow), sibling_index"), 1u) << "the loss runs once";
}

TEST(Play, ACupOnASegmentThatBreaksFloatsOffAndCanBeCaughtAgain) {
    PlayRun play;
    RaftBuilder& raft = play.Raft();
    // Exactly one segment's worth, so MiddleTop stands and nothing is in store to absorb the
    // damage dealt later.
    for (int board = 0; board < raft.SegmentHealth(); ++board) raft.AddPartOfSegment();
    ASSERT_TRUE(raft.Exists(Segment::MiddleTop));
    // To the right, away from level 1's board ahead.
    AccumulativeLoot& cup = *play.Place("Loot/Cup", {6, 0.2f, 0}).GetComponent<AccumulativeLoot>();
    cup.SetWaterTransform(play.TheLevel().GetTransform());
    // The cup needs a frame before yPositionInWater holds its floating height, and that is the
    // height it must return to after the break.
    play.run.Frames(1);
    ASSERT_FLOAT_EQ(cup.yPositionInWater, 0.2f);

    // Pulling left throws right, toward the cup at x = 6.
    ASSERT_TRUE(play.Throw({-1, 0}, FULL_POWER_FRAMES));
    ASSERT_TRUE(play.HookBack());
    RaftSegment& top = *raft.GetSegment(Segment::MiddleTop);
    ASSERT_TRUE(cup.GetTransform().IsChildOf(top.GetTransform())) << "the only outer segment's slot";
    EXPECT_FALSE(cup.IsMoving());

    // Three points with an empty store take MiddleTop from 3 to 0. The cup must survive its
    // segment: it moves back under the level, returns to the LOOT layer so that a hook can catch
    // it again, and drifts at the water's speed.
    raft.TryDamage(top, 3);
    EXPECT_FALSE(top.ActiveSelf());
    EXPECT_EQ(cup.GetTransform().Parent(), &play.TheLevel().GetTransform());
    EXPECT_EQ(cup.GetSceneObject().Layer(), engine::PhysicsLayers::LOOT);
    EXPECT_FLOAT_EQ(cup.GetTransform().Position().y, 0.2f);
    EXPECT_TRUE(cup.IsMoving());
    EXPECT_EQ(cup.Speed(), play.TheLevel().WaterSpeed());
    EXPECT_EQ(play.TheSession().GetState(), Session::State::Playing);

    // It floats where its slot was, just ahead of the middle.
    const glm::vec3 floating = cup.GetTransform().Position();
    ASSERT_TRUE(play.Throw(-glm::normalize(glm::vec2(floating.x, floating.z)), 2));
    // The cup becomes a child of the hook view when caught. Seeing that first matters, because it
    // ends under the level again and the final parent alone would not show a catch.
    EXPECT_TRUE(play.run.RunUntil(
        [&] { return cup.GetTransform().Parent()->GetSceneObject().Name() == "HookView"; }, 60));
    ASSERT_TRUE(play.HookBack());
    EXPECT_EQ(cup.GetTransform().Parent(), &play.TheLevel().GetTransform())
        << "caught again, and with no outer segment left it goes straight back into the water";
    EXPECT_TRUE(cup.IsMoving());
}

}  // namespace
}  // namespace game
