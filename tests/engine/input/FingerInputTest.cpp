/*
 * Drives FingerInput with scripted records and checks the fingers, events and clicks that result.
 * Push queues a record and World::Step turns the queue into finger changes, so nothing is visible
 * until a step has run. Handlers added by the fixture write each down and up to a journal, which
 * lets the tests compare the order of events as well as their number. Other tests cover records
 * pushed from inside a handler, the fresh start each world gets, and the JSON form of a record.
 */
#include "engine/input/FingerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60;

// Device 1 is fixed, so touches here are told apart by their finger number alone.
InputRecord Touch(InputPhase phase, std::int64_t finger, glm::vec2 at) {
    return {InputSource::Touch, phase, 1, finger, at};
}

class FingerInputTest : public testing::Test {
protected:
    FingerInputTest() {
        input.OnFingerDown.Add(
            [this](const Finger& finger) { journal.push_back("down " + std::to_string(finger.id)); });
        // The position is part of the line so that a test can tell where the finger was considered
        // lifted.
        input.OnFingerUp.Add([this](const Finger& finger) {
            journal.push_back("up " + std::to_string(finger.id) + " at " +
                              std::to_string(static_cast<int>(finger.position.x)));
        });
    }

    World world;
    // Must stay declared below world: members are initialised in order, and this refers to the
    // input that the new world started with.
    FingerInput& input = FingerInput::Current();
    std::vector<std::string> journal;
};

TEST_F(FingerInputTest, QueuedRecordsBecomeFingersAtTheInputStage) {
    input.Push(Touch(InputPhase::Down, 10, {100, 100}));
    input.Push({InputSource::Mouse, InputPhase::Down, 0, 1, {500, 500}});
    EXPECT_TRUE(input.Fingers().empty());
    world.Step(FRAME);
    ASSERT_EQ(input.Fingers().size(), 2u);
    // Ids are handed out from 0 in order of arrival and are separate from the record's own finger
    // number, which is 10 for the touch.
    EXPECT_EQ(input.Fingers()[0].id, 0);
    EXPECT_EQ(input.Fingers()[1].id, 1);
    EXPECT_EQ(input.Fingers()[1].source, InputSource::Mouse);

    input.Push(Touch(InputPhase::Move, 10, {130, 90}));
    input.Push(Touch(InputPhase::Up, 10, {140, 90}));
    input.Push(Touch(InputPhase::Down, 11, {300, 300}));  // takes the freed id
    world.Step(FRAME);
    ASSERT_EQ(input.Fingers().size(), 2u);
    // The mouse has moved to the front because the lifted touch left the list and the new one was
    // appended. List position is therefore not the id: the entry at index 1 has id 0.
    EXPECT_EQ(input.Fingers()[0].source, InputSource::Mouse);
    EXPECT_EQ(input.Fingers()[1].id, 0);
    EXPECT_EQ(input.Fingers()[1].startPosition, glm::vec2(300, 300));
    EXPECT_EQ(journal, (std::vector<std::string>{"down 0", "down 1", "up 0 at 140", "down 0"}));
}

TEST_F(FingerInputTest, StrayRecordsAreIgnoredAndALostUpIsMadeGood) {
    input.Push(Touch(InputPhase::Move, 3, {1, 1}));
    input.Push(Touch(InputPhase::Up, 3, {1, 1}));
    input.Push(Touch(InputPhase::Down, 3, {10, 10}));
    input.Push(Touch(InputPhase::Down, 3, {20, 20}));  // no up came between
    world.Step(FRAME);
    // The stray move and up leave no trace. The second down first ends the old press at its last
    // known position, x = 10, and then starts a new one, so downs and ups stay paired.
    EXPECT_EQ(journal, (std::vector<std::string>{"down 0", "up 0 at 10", "down 0"}));
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].position, glm::vec2(20, 20));
}

TEST_F(FingerInputTest, TheUiHearsAFingerBeforeTheGlobalEvents) {
    world.GetScreen().SetSize(1080, 1920);
    auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
    SceneObject& object = world.CreateObject("Play", &canvas.GetTransform());
    // The 400 x 200 button sits at the centre of the 1080 x 1920 screen, so both records, at (540,
    // 960) and (545, 960), fall on it.
    object.AddComponent<UiRect>().sizeDelta = {400, 200};
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    button.OnClick.Add([this] { journal.push_back("click"); });
    input.Push(Touch(InputPhase::Down, 1, {540, 960}));
    input.Push(Touch(InputPhase::Up, 1, {545, 960}));
    world.Step(FRAME);
    // The click is raised by the same up record, yet comes before the global up handler's line.
    EXPECT_EQ(journal, (std::vector<std::string>{"down 0", "click", "up 0 at 545"}));
}

TEST_F(FingerInputTest, ARecordPushedByAHandlerWaitsForTheNextFrame) {
    // The step works through the records that were queued when it began. If it also took those
    // added meanwhile, a handler that pushes on each event could keep one frame busy forever.
    input.OnFingerDown.Add([this](const Finger&) { input.Push(Touch(InputPhase::Up, 1, {0, 0})); });
    input.Push(Touch(InputPhase::Down, 1, {5, 5}));
    world.Step(FRAME);
    EXPECT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.QueuedCount(), 1u);
    world.Step(FRAME);
    EXPECT_TRUE(input.Fingers().empty());
}

TEST(FingerInput, EachWorldStartsWithFreshInput) {
    {
        // This world ends with a handler attached and a record still queued; neither may carry
        // over into the second world.
        World first;
        FingerInput& input = FingerInput::Current();
        input.OnFingerDown.Add([](const Finger&) { FAIL() << "a handler of an earlier world"; });
        input.Push(Touch(InputPhase::Down, 1, {5, 5}));
    }
    World second;
    FingerInput& input = FingerInput::Current();
    EXPECT_EQ(input.QueuedCount(), 0u);
    input.Push(Touch(InputPhase::Down, 1, {5, 5}));
    second.Step(FRAME);
    EXPECT_EQ(input.Fingers().size(), 1u);
}

TEST(InputRecord, ReadsAndWritesAsJson) {
    const InputRecord record{InputSource::Mouse, InputPhase::Move, 0, 1, {12.5f, 300}};
    const nlohmann::json json = ToJson(record);
    EXPECT_EQ(
        json,
        nlohmann::json::parse(
            R"({"source": "Mouse", "phase": "Move", "device": 0, "finger": 1, "position": [12.5, 300]})"));
    // Starts from default values, so equality with the original shows that each field was written
    // out and read back.
    InputRecord read;
    FromJson(json, read);
    EXPECT_EQ(read, record);
}

}  // namespace
}  // namespace engine
