#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "game/flow/Level.h"
#include "game/integration/PlayRun.h"
#include "game/progress/PlayerChoices.h"
#include "support/io/TemporaryDirectory.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/widgets/SharkHint.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/StartWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;
using game::testing::PlayRun;

// A game past the tutorial on a phone-sized screen whose levels release a shark at once and
// another 3 s later, on the data directory given.
class SharkRun {
public:
    explicit SharkRun(const std::string& dataDir) : run(Options(dataDir)) {
        run.world.GetScreen().SetSize(1080, 1920);
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
        EXPECT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
        ui::ControllerOf(*game::G::Instance()).GetWindow<ui::StartWindow>()->PlayClick();
    }
    static GameRun::Options Options(const std::string& dataDir) {
        GameRun::Options options;
        options.analyticsDelay = 0;
        options.dataDir = dataDir;
        for (int id = 1; id <= 15; ++id)
            options.files["Levels/Level" + std::to_string(id) + ".json"] =
                PlayRun::QuietLevel(id, R"([{"Time": 0}, {"Time": 3}])", 600);
        options.stored = [](engine::Preferences& store) {
            if (store.HasKey("completed")) return;
            store.SetInt("completed", 5);
            store.SetFloat("version", 0.01f);
            store.SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        };
        return options;
    }
    ui::SharkHint& Hint() {
        return *ui::ControllerOf(*game::G::Instance()).GetWindow<ui::PlayWindow>()->sharkHint;
    }
    game::Level& TheLevel() { return *game::G::Instance()->Session().Level(); }

    GameRun run;
};

// The first shark a player meets gets a hint that points at it for a while; the record keeps that
// it was shown, so neither the next shark nor the next start shows it again.
TEST(SharkHint, PointsAtThePlayersFirstSharkOnceAndTheRecordKeepsIt) {
    support::testing::TemporaryDirectory dir;
    {
        SharkRun first(dir.Path());
        ASSERT_TRUE(first.run.RunUntil([&] { return first.TheLevel().Enemies().size() == 1; }, 10));
        ui::SharkHint& hint = first.Hint();
        // As soon as the shark is in view (the camera is still turning to the play view).
        ASSERT_TRUE(first.run.RunUntil([&] { return hint.IsShowing(); }, 90));
        EXPECT_EQ(hint.Target(), first.TheLevel().Enemies().front().Get());
        EXPECT_TRUE(game::PlayerChoices(first.run.preferences.Store()).SharkHintShown());
        EXPECT_EQ(engine::Preferences(dir.Path()).GetInt(game::PlayerChoices::SHARK_HINT_KEY), 1)
            << "on disk";

        // It follows the shark: its pivot is on the shark's place on the screen.
        first.run.Frames(60);
        ASSERT_TRUE(hint.IsShowing());
        engine::Canvas::LayoutAll();
        const glm::vec3 shark = engine::Camera::Main()->WorldToScreenPoint(
            first.TheLevel().Enemies().front()->GetTransform().Position());
        const engine::ScreenRect at = hint.GetComponent<engine::UiRect>()->GetScreenRect();
        EXPECT_NEAR(at.x, shark.x, 8) << "within a frame of the shark's motion";
        EXPECT_NEAR(at.y, shark.y, 8);

        first.run.Frames(static_cast<int>(hint.showTime * 60));
        EXPECT_FALSE(hint.IsShowing()) << "gone after a while";
        ASSERT_TRUE(first.run.RunUntil([&] { return first.TheLevel().Enemies().size() == 2; }, 60 * 3));
        EXPECT_FALSE(hint.IsShowing()) << "not for the second shark";
    }
    SharkRun second(dir.Path());
    ASSERT_TRUE(second.run.RunUntil([&] { return second.TheLevel().Enemies().size() == 1; }, 10));
    EXPECT_FALSE(second.Hint().IsShowing()) << "not after a restart either";
}

}  // namespace
}  // namespace ui_test
