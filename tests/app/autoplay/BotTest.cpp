/*
 * Steps the bot frame by frame with hand-made views of the game and records the touches it pushes,
 * so its timing and aim can be checked without a window. A view says what the bot can see:
 * targets, stick, throw marker, hook and play button. A test changes the view between steps the
 * way the game would, because the bot learns of its own throw only through the marker and the
 * hook. Later tests switch on one human failing at a time, such as slow reactions, distraction,
 * slips or stray aim.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/autoplay/Bot.h"

namespace app {
namespace {

using engine::InputPhase;
using engine::InputRecord;

constexpr float FRAME = 1.0f / 60.0f;
const StickView STICK{{270, 800}, 60};

struct Taps final : InputSink {
    std::vector<InputRecord> records;
    void Push(const InputRecord& record) override { records.push_back(record); }
    std::vector<InputPhase> Phases() const {
        std::vector<InputPhase> phases;
        for (const InputRecord& record : records) phases.push_back(record.phase);
        return phases;
    }
};

// A bot whose throws go exactly where it means them to.
Bot SteadyBot(std::int32_t reactionFrames = 3) {
    return Bot(7, BotSkill{.buttonReactionFrames = reactionFrames});
}

// Leaves the marker, hook and play button unset: the state before a throw, with the stick on
// screen.
BotView Water(std::vector<Sighting> sightings) {
    BotView view;
    view.sightings = std::move(sightings);
    view.stick = STICK;
    view.segments = 4;
    return view;
}

TEST(Bot, PressesAPlayButtonAfterItsReactionTimeAndLetsGoOverIt) {
    Bot bot = SteadyBot(3);
    Taps taps;
    BotView view;
    view.playButton = glm::vec2(270, 1500);
    // With a reaction of 3 frames, two steps give nothing, the third presses and the fourth lets
    // go.
    for (int frame = 0; frame < 2; ++frame) bot.Step(view, FRAME, taps);
    EXPECT_TRUE(taps.records.empty()) << "still reacting";
    bot.Step(view, FRAME, taps);
    bot.Step(view, FRAME, taps);
    ASSERT_EQ(taps.Phases(), (std::vector<InputPhase>{InputPhase::Down, InputPhase::Up}));
    for (const InputRecord& record : taps.records) EXPECT_EQ(record.position, glm::vec2(270, 1500));
    for (int frame = 0; frame < 10; ++frame) bot.Step(view, FRAME, taps);
    EXPECT_EQ(taps.records.size(), 2u) << "a button that stays is pressed again only after a while";
}

TEST(Bot, DragsAwayFromABoardHoldsWhileTheMarkerGrowsAndLetsGoWhenItReachesTheBoard) {
    Bot bot = SteadyBot();
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 5}}});
    bot.Step(view, FRAME, taps);
    ASSERT_EQ(taps.Phases(), std::vector<InputPhase>{InputPhase::Down});
    EXPECT_GT(taps.records[0].position.y, STICK.centre.y) << "a board ahead: the finger pulls down";
    float marker = 2;
    // Stops at the release; the limit of 60 frames keeps a bot that never lets go from hanging the
    // test.
    for (int frame = 0; frame < 60 && taps.records.back().phase != InputPhase::Up; ++frame) {
        view.marker = marker;
        bot.Step(view, FRAME, taps);
        marker += 0.25f;
    }
    ASSERT_EQ(taps.records.back().phase, InputPhase::Up);
    // The marker was increased once more after the step that released, so the length the bot saw
    // is 0.25 less.
    EXPECT_GE(marker - 0.25f, 5.0f) << "not let go before the marker reached the board";
    EXPECT_LT(marker - 0.25f, 6.0f) << "nor long after";
    const glm::vec2 drag = (taps.records.back().position - STICK.centre) / STICK.radius;
    EXPECT_NEAR(drag.x, 0, 1e-4f);
    EXPECT_NEAR(glm::length(drag), 0.8f, 1e-4f) << "let go on the drag, past the throw threshold";
    EXPECT_EQ(bot.Throws(), 1);
}

TEST(Bot, AMarkerThatStopsGrowingIsFullPowerTheReachItLearnsAndItThrowsThere) {
    Bot bot = SteadyBot();
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 7}}});
    bot.Step(view, FRAME, taps);
    // The board is at 7, beyond this marker, so the release below cannot come from the marker
    // reaching it, only from the marker standing still.
    view.marker = 4.5f;
    for (int frame = 0; frame < Bot::STALL_FRAMES + 1; ++frame) bot.Step(view, FRAME, taps);
    EXPECT_EQ(taps.records.back().phase, InputPhase::Up);
    EXPECT_EQ(bot.Learnt().reach, 4.5f);
}

TEST(Bot, WaitsForTheHookToComeBackAndLearnsHowLongItFliesOut) {
    Bot bot = SteadyBot();
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 3}}});
    bot.Step(view, FRAME, taps);
    // Already past the board at 3, so the very next step lets go.
    view.marker = 4;
    bot.Step(view, FRAME, taps);
    ASSERT_EQ(taps.records.back().phase, InputPhase::Up);
    const std::size_t afterThrow = taps.records.size();
    view.marker.reset();
    // The hook flies out for 30 frames, then back for 10.
    for (int frame = 1; frame <= 40; ++frame) {
        // The hook's distance as a share of its farthest point: it climbs to 1 at frame 30, is 0.5
        // at frame 35 and 0 at frame 40. The turn at frame 30 is what the bot has to notice, which
        // gives a flight of 30 / 60 = 0.5 seconds.
        const float out = frame <= 30 ? frame / 30.0f : 1 - (frame - 30) / 10.0f;
        view.hook = glm::vec3(0, 0, 4 * out);
        bot.Step(view, FRAME, taps);
    }
    EXPECT_EQ(taps.records.size(), afterThrow) << "no press while the hook is out";
    EXPECT_NEAR(bot.Learnt().flightSeconds, 30 * FRAME, 1e-4f);
    // The hook at distance 0 still counts as out; only its absence from the view frees the bot to
    // press again.
    view.hook.reset();
    bot.Step(view, FRAME, taps);
    EXPECT_EQ(taps.records.back().phase, InputPhase::Down) << "the hook is back: the next throw";
}

TEST(Bot, LetsGoAtTheCentreWhenItsTargetIsGoneAndLiftsTheFingerWhenTheStickGoes) {
    Bot bot = SteadyBot();
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 5}}});
    bot.Step(view, FRAME, taps);
    view.sightings.clear();
    bot.Step(view, FRAME, taps);
    // The Move back to the centre has to come before the Up, because a release with the stick
    // deflected would throw.
    ASSERT_EQ(taps.Phases(), (std::vector<InputPhase>{InputPhase::Down, InputPhase::Move, InputPhase::Up}));
    EXPECT_EQ(taps.records.back().position, STICK.centre) << "no deflection: the release throws nothing";
    EXPECT_EQ(bot.Throws(), 0);

    // Waits out the bot's pause after a release, so that the single step below is enough for a new
    // press.
    for (int frame = 0; frame < Bot::AFTER_THROW_FRAMES; ++frame) bot.Step(view, FRAME, taps);
    view.sightings = {{Sighting::Kind::Board, 2, {0, 0, 5}}};
    bot.Step(view, FRAME, taps);
    ASSERT_EQ(taps.records.back().phase, InputPhase::Down);
    // The stick vanishes while the finger is down. The bot must still send an Up, or the touch
    // would never end.
    view.stick.reset();
    bot.Step(view, FRAME, taps);
    EXPECT_EQ(taps.records.back().phase, InputPhase::Up) << "the level ended under the finger";
}

TEST(Bot, TheSameSeedMakesTheSameTouches) {
    auto play = [](std::uint32_t seed) {
        Bot bot(seed);
        Taps taps;
        BotView view = Water({{Sighting::Kind::Board, 1, {2, 0, 5}}, {Sighting::Kind::Cup, 2, {-3, 0, 4}}});
        for (int frame = 0; frame < 200; ++frame) {
            // The marker climbs from 2 to 9.8 over 40 frames and starts again, so a run of 200
            // frames gives the bot several chances to let go.
            view.marker = 2 + (frame % 40) * 0.2f;
            bot.Step(view, FRAME, taps);
        }
        return taps.records;
    };
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3), play(4)) << "the throws stray by the seed";
}

// The world direction, degrees from +X towards +Z, that a finger at `at` on the stick aims at: away
// from the drag, the stick's y up being world +Z.
float AimDegrees(glm::vec2 at) {
    const glm::vec2 drag = at - STICK.centre;
    // Screen y grows downwards while the stick's y is up, so turning the drag around changes the
    // sign of x only. A finger 48 pixels below the centre gives atan2(48, 0), which is 90 degrees,
    // straight ahead; one to the left of the centre gives 0, to the right.
    return glm::degrees(std::atan2(drag.y, -drag.x));
}

// Holds the bot through a marker that grows by `step` a frame from 3 until it lets go; answers the
// marker length at the release, or -1 when it never let go.
float MarkerAtRelease(Bot& bot, BotView& view, Taps& taps, float step = 0.1f) {
    for (float marker = 3; marker < 12; marker += step) {
        view.marker = marker;
        bot.Step(view, FRAME, taps);
        // Looks only at the last record, so call this while the finger is down or before the first
        // press; an Up left from an earlier throw would be taken for this one.
        if (!taps.records.empty() && taps.records.back().phase == InputPhase::Up) return marker;
    }
    return -1;
}

TEST(Bot, TakesItsReactionTimeBeforeItPresses) {
    Bot bot(7, BotSkill{.reactionSeconds = 0.5f});
    Taps taps;
    const BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 5}}});
    int frames = 0;
    while (taps.records.empty() && frames < 120) {
        bot.Step(view, FRAME, taps);
        ++frames;
    }
    // The reaction may vary from 0.6 to 1.4 times its 0.5 seconds: at 60 frames a second that is
    // 18 to 42 frames, with one more allowed above for rounding.
    EXPECT_GE(frames, 0.5f * 0.6f / FRAME) << "no quicker than the shortest reaction";
    EXPECT_LE(frames, 0.5f * 1.4f / FRAME + 1) << "no slower than the longest";
}

TEST(Bot, KeepsItsEyesOnOneTargetUntilItThrows) {
    Bot bot(7, BotSkill{.reactionSeconds = 0.2f});
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 5}}});
    bot.Step(view, FRAME, taps);
    // A shark surfaces to the right while the bot is still reacting to the board, and stays while it aims.
    view.sightings.push_back({Sighting::Kind::Shark, 2, {4, 0, 0}});
    // The longest reaction is 0.2 * 1.4 seconds, about 17 frames, so 30 are enough for the press.
    for (int frame = 0; frame < 30 && taps.records.empty(); ++frame) bot.Step(view, FRAME, taps);
    ASSERT_FALSE(taps.records.empty());
    EXPECT_NEAR(AimDegrees(taps.records.back().position), 90, 1e-3f) << "pressed for the board ahead";
    EXPECT_NE(MarkerAtRelease(bot, view, taps), -1);
    EXPECT_NEAR(AimDegrees(taps.records.back().position), 90, 1e-3f) << "and thrown at it";
    EXPECT_EQ(bot.Throws(), 1);
}

TEST(Bot, ATargetThatGoesWhileItReactsSendsItsEyesToTheNextOne) {
    Bot bot(7, BotSkill{.reactionSeconds = 0.3f});
    Taps taps;
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 5}}});
    bot.Step(view, FRAME, taps);
    // The new board has another identity, so the bot cannot take it for the first one having
    // moved.
    view.sightings = {{Sighting::Kind::Board, 2, {-4, 0, 0}}};
    for (int frame = 0; frame < 60 && taps.records.empty(); ++frame) bot.Step(view, FRAME, taps);
    ASSERT_FALSE(taps.records.empty());
    // Straight left lies where atan2 jumps between 180 and -180, so the sign is dropped before
    // comparing.
    EXPECT_NEAR(std::abs(AimDegrees(taps.records.back().position)), 180, 1e-3f) << "the board to the left";
}

TEST(Bot, ADistractedBotGoesForLootWhileASharkBites) {
    struct Case {
        float distraction;
        float aimDegrees;
    };
    // The shark is to the right, at 0 degrees, and the board ahead, at 90. Chances of 0 and 1
    // leave nothing to the seed, so one step settles each case.
    for (const Case& c : {Case{0, 0}, Case{1, 90}}) {
        Bot bot(7, BotSkill{.distractionChance = c.distraction});
        Taps taps;
        const BotView view =
            Water({{Sighting::Kind::Board, 1, {0, 0, 5}}, {Sighting::Kind::Shark, 2, {4, 0, 0}}});
        bot.Step(view, FRAME, taps);
        ASSERT_FALSE(taps.records.empty());
        EXPECT_NEAR(AimDegrees(taps.records.back().position), c.aimDegrees, 1e-3f)
            << "distraction " << c.distraction;
    }
}

TEST(Bot, ASlippingThrowIsLetGoShortOfItsTarget) {
    Bot bot(7, BotSkill{.slipChance = 1});
    Taps taps;
    // Within the first guess of a throw's reach (6), which it aims at.
    BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, 7}}});
    bot.Step(view, FRAME, taps);
    const float released = MarkerAtRelease(bot, view, taps);
    EXPECT_GE(released, 3);
    // At most nine tenths of the wanted length of 6, which is 5.4, plus one marker step of 0.1
    // because the release falls on a whole frame.
    EXPECT_LT(released, 6 * 0.9f + 0.1f) << "short of the throw it wanted";
    EXPECT_EQ(bot.Throws(), 1);
}

TEST(Bot, ThrowsStrayMoreTheFartherTheyGo) {
    // The spread of the release direction over many seeds, at a board near and far.
    const auto spread = [](float distance) {
        float sum = 0, sumSquares = 0;
        constexpr int SEEDS = 200;
        for (int seed = 0; seed < SEEDS; ++seed) {
            Bot bot(static_cast<std::uint32_t>(seed),
                    BotSkill{.aimSpreadDegrees = 1, .aimSpreadDegreesPerUnit = 1});
            Taps taps;
            BotView view = Water({{Sighting::Kind::Board, 1, {0, 0, distance}}});
            bot.Step(view, FRAME, taps);
            // A non-fatal failure, since a fatal assertion cannot be used in a lambda that returns
            // a value.
            if (MarkerAtRelease(bot, view, taps, 0.5f) == -1) ADD_FAILURE() << "never let go";
            const float error = AimDegrees(taps.records.back().position) - 90;
            sum += error;
            sumSquares += error * error;
        }
        // The standard deviation: the mean of the squares less the square of the mean, so a
        // constant offset in the aim would not count as spread.
        return std::sqrt(sumSquares / SEEDS - (sum / SEEDS) * (sum / SEEDS));
    };
    const float near = spread(2), far = spread(7);
    // One degree plus one for each unit of distance: 1 + 2 = 3 at the near board and 1 + 7 = 8 at
    // the far one. The tolerances allow for 200 random samples.
    EXPECT_NEAR(near, 3, 0.6f);
    EXPECT_NEAR(far, 8, 1.5f);
}

TEST(BotSkill, ABeginnerIsSlowerAndLessSureThanAnExpertInEveryRespect) {
    const BotSkill beginner = SkillAt(0), typical = SkillAt(TYPICAL_SKILL), expert = SkillAt(1);
    const auto worse = [](const BotSkill& a, const BotSkill& b) {
        // Strict in each field compared, so a skill level that leaves one of them unchanged fails.
        return a.buttonReactionFrames > b.buttonReactionFrames && a.reactionSeconds > b.reactionSeconds &&
               a.aimSpreadDegrees > b.aimSpreadDegrees &&
               a.aimSpreadDegreesPerUnit > b.aimSpreadDegreesPerUnit &&
               a.lengthSpreadShare > b.lengthSpreadShare && a.slipChance > b.slipChance &&
               a.distractionChance > b.distractionChance;
    };
    EXPECT_TRUE(worse(beginner, typical));
    EXPECT_TRUE(worse(typical, expert));
    EXPECT_EQ(SkillAt(-1).reactionSeconds, beginner.reactionSeconds) << "clamped below";
    EXPECT_EQ(SkillAt(2).reactionSeconds, expert.reactionSeconds) << "and above";
}

}  // namespace
}  // namespace app
