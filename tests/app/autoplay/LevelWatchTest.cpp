#include "app/autoplay/LevelWatch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/autoplay/HeadlessGame.h"
#include "engine/platform/Preferences.h"
#include "game/flow/G.h"
#include "game/flow/Level.h"
#include "game/flow/Session.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/StartWindow.h"

namespace app {
namespace {

// The shipped game headless on a record past the tutorial (level 4), stepped until the level is
// ready to play.
class ReadyGame : public ::testing::Test {
protected:
    support::testing::TemporaryDirectory data;
    [[maybe_unused]] bool stored = [this] {
        std::ofstream(data / std::string(engine::Preferences::FILE_NAME))
            << R"({"completed": 4, "coins": 0, "version": 0.01})";
        return true;
    }();
    HeadlessGame game{HeadlessGameSettings{
        .seed = 5,
        .dataDir = data.Path(),
        .resourceRoots = {std::string(DW_SOURCE_DIR) + "/assets/Resources", DW_BUILD_RESOURCES}}};

    game::Session& Session() { return game::G::Instance()->Session(); }

    void StepUntilReady(LevelWatch& watch) {
        for (int frame = 0; frame < 2000; ++frame) {
            ASSERT_TRUE(game.Step());
            ASSERT_FALSE(watch.AfterFrame());
            if (game::G::Instance() && game::G::Instance()->HasSave() &&
                Session().GetState() == game::Session::State::Ready)
                return;
        }
        FAIL() << "the first level never became ready";
    }
};

TEST_F(ReadyGame, ALevelThatEndsInTheFrameItStartsIsToldWithTheRecordsPlaceBeforeTheWin) {
    LevelWatch watch;
    StepUntilReady(watch);
    // No template may give such a level; code may, and so may a frame long enough to cover one.
    Session().Level()->duration = 0;
    ui::ControllerOf(*game::G::Instance()).GetOrCreateWindow<ui::StartWindow>()->PlayClick();
    std::optional<PlayedLevel> ended;
    for (int frame = 0; frame < 5 && !ended; ++frame) {
        ASSERT_TRUE(game.Step());
        ended = watch.AfterFrame();
    }
    ASSERT_TRUE(ended) << "the session is " << static_cast<int>(Session().GetState());
    EXPECT_EQ(ended->level, 4);
    EXPECT_TRUE(ended->won);
    EXPECT_EQ(game::G::Instance()->Save().LevelNumber(), 5);
}

}  // namespace
}  // namespace app
