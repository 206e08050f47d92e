/*
 * Checks that recorded input can be replayed frame for frame. InputTap passes records on to the
 * finger input and, when recording, keeps each with its frame number; InputReplayer later feeds
 * them to another world. Both must act before World::Step of the frame in question, because the
 * step is what turns queued records into finger events. The journals of the two runs are then
 * compared as text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/replay/InputTap.h"
#include "engine/core/World.h"
#include "engine/input/FingerInput.h"

namespace app {
namespace {

using engine::InputPhase;

constexpr float FRAME = 1.0f / 60;

engine::InputRecord Touch(InputPhase phase, float x) {
    return {engine::InputSource::Touch, phase, 1, 1, {x, 500}};
}

// What the fingers did, frame by frame, as the game hears it.
class Journal {
public:
    explicit Journal(engine::World& world) : _world(world) {
        // The handlers capture this journal, so it has to stay alive, and at the same address,
        // while its world is stepped.
        auto& input = engine::FingerInput::Current();
        input.OnFingerDown.Add([this](const engine::Finger& f) { Note("down", f); });
        input.OnFingerUp.Add([this](const engine::Finger& f) { Note("up", f); });
    }
    std::vector<std::string> lines;

private:
    void Note(const char* what, const engine::Finger& finger) {
        // A line holds the frame, the event and x cut to a whole number, for example "3 up 40".
        // The frame makes a late replay differ even when its events are right.
        lines.push_back(std::to_string(_world.GetTime().FrameCount()) + " " + what + " " +
                        std::to_string(static_cast<int>(finger.position.x)));
    }
    engine::World& _world;
};

TEST(InputTap, AReplayOfTheRecordedInputMakesTheSameFingersInTheSameFrames) {
    // Touches pushed before the frames they belong to, as the bot pushes them.
    const std::map<int, std::vector<engine::InputRecord>> script{
        {0, {Touch(InputPhase::Down, 10)}},
        {3, {Touch(InputPhase::Move, 40), Touch(InputPhase::Up, 40)}},
        {4, {Touch(InputPhase::Down, 70)}},
        {9, {Touch(InputPhase::Up, 90)}},
    };
    constexpr int FRAMES = 12;
    std::vector<TimedInput> recorded;
    std::vector<std::string> original;
    {
        // The block ends the first world before the second is built, since both reach the fingers
        // through FingerInput::Current().
        engine::World world;
        Journal journal(world);
        InputTap tap(world, true);
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (const auto found = script.find(frame); found != script.end())
                for (const auto& record : found->second) tap.Push(record);
            world.Step(FRAME);
        }
        recorded = tap.Recorded();
        original = journal.lines;
    }
    // The script pushes 1 + 2 + 1 + 1 records. Entries 1 and 2 are the move and the up of frame 3,
    // which must keep their order.
    ASSERT_EQ(recorded.size(), 5u);
    EXPECT_EQ(recorded[1].frame, 3u);
    EXPECT_EQ(recorded[2].frame, 3u);
    EXPECT_EQ(recorded[2].record, Touch(InputPhase::Up, 40));

    engine::World world;
    Journal journal(world);
    InputReplayer replayer(recorded);
    for (int frame = 0; frame < FRAMES; ++frame) {
        replayer.Feed(world);
        world.Step(FRAME);
    }
    EXPECT_TRUE(replayer.Done());
    EXPECT_EQ(replayer.Skipped(), 0u);
    EXPECT_EQ(journal.lines, original);
    // Two downs and two ups; the move makes no line because the journal does not listen for it.
    // The count also rules out two empty journals passing as equal.
    EXPECT_EQ(original.size(), 4u);
}

TEST(InputTap, NotRecordingStillPushesAndKeepsNothing) {
    engine::World world;
    InputTap tap(world, false);
    tap.Push(Touch(InputPhase::Down, 5));
    // The world is not stepped, so the pushed record is still waiting in the queue.
    EXPECT_EQ(engine::FingerInput::Current().QueuedCount(), 1u);
    EXPECT_TRUE(tap.Recorded().empty());
}

TEST(InputReplayer, RecordsOfFramesAlreadyPastAreSkippedAndCounted) {
    const std::vector<TimedInput> input{{1, Touch(InputPhase::Down, 5)}, {2, Touch(InputPhase::Up, 5)}};
    engine::World world;
    // After two steps the world stands at frame 2: the record of frame 1 is too late and is
    // skipped, while that of frame 2 is still in time and gets queued. Done is true because none
    // are left to feed.
    for (int frame = 0; frame < 2; ++frame) world.Step(FRAME);
    InputReplayer replayer(input);
    replayer.Feed(world);
    EXPECT_EQ(replayer.Skipped(), 1u);
    EXPECT_EQ(engine::FingerInput::Current().QueuedCount(), 1u);
    EXPECT_TRUE(replayer.Done());
}

}  // namespace
}  // namespace app
