/*
 * Covers loading and unloading scenes through the world's SceneManager. The fixture registers two
 * scenes by index, each with a function that builds its objects. Load takes effect at once, while
 * LoadAsync and UnloadAsync return an operation that later frames carry out, so tests run frames
 * before looking at the result. Refused requests are reported through a failed operation or a
 * false return, plus a logged error.
 */
#include "engine/core/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/PlatformLog.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

constexpr std::int32_t LOADER = 0;
constexpr std::int32_t GAME = 1;

class SceneManagerTest : public ::testing::Test, public WorldFixture {
protected:
    // Only registers the builders; nothing is created until a scene is loaded. The game scene has
    // a parent and a child, so tests can see whether scene membership and survival reach below the
    // root.
    SceneManagerTest() {
        scenes.Register(LOADER, "Loader",
                        [](World& w) { w.CreateObject("LoaderView").AddComponent<Probe>(); });
        scenes.Register(GAME, "Game", [](World& w) {
            SceneObject& g = w.CreateObject("G");
            g.AddComponent<Probe>();
            w.CreateObject("Windows", &g.GetTransform()).AddComponent<Probe>();
        });
    }

    // Looks at roots only and returns the first match, so the child "Windows" is not found this
    // way.
    SceneObject* Named(const std::string& name) {
        for (std::size_t i = 0; i < world.RootCount(); ++i)
            if (world.GetRoot(i).GetSceneObject().Name() == name) return &world.GetRoot(i).GetSceneObject();
        return nullptr;
    }

    // Initialised before the constructor body runs, which registers scenes through it.
    SceneManager& scenes = world.Scenes();
};

TEST_F(SceneManagerTest, HeldActivationHoldsProgressAtNinetyPercent) {
    ASSERT_TRUE(scenes.Load(LOADER));
    const auto operation = scenes.LoadAsync(GAME, false);
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_FALSE(operation->IsDone());

    Frames(5);
    // Extra frames do not get past 0.9 while activation is held, and the scene's objects do not
    // exist yet.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.LoadedCount(), 1);
    EXPECT_EQ(Named("G"), nullptr);

    operation->SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(scenes.LoadedCount(), 2);
    ASSERT_NE(Named("G"), nullptr);
    EXPECT_EQ(Named("G")->SceneIndex(), GAME);
    // The child carries the scene index as well as the root.
    EXPECT_EQ(Named("G")->GetTransform().GetChild(0).GetSceneObject().SceneIndex(), GAME);
}

TEST_F(SceneManagerTest, SceneIsBuiltWholeBeforeItsHooksRun) {
    scenes.LoadAsync(GAME);
    // Cleared after the request, yet the Create lines still show up below: the objects are built
    // in the frame, not in LoadAsync.
    Journal::lines.clear();
    Frames(1);
    EXPECT_THAT(Journal::lines, ElementsAre("G:Create", "G:Enable", "Windows:Create", "Windows:Enable",
                                            "G:FirstFrame", "Windows:FirstFrame", "G:Update",
                                            "Windows:Update", "G:AfterUpdate", "Windows:AfterUpdate"));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsButNotSurvivors) {
    scenes.Load(LOADER);
    scenes.Load(GAME);
    // Marks only the root; its child is kept along with it, as the child count at the end shows.
    Named("G")->MarkSurviveSceneLoads();
    // A Ref and not a pointer, because it is asked again after the object is freed.
    const Ref<SceneObject> view = Named("LoaderView");

    const auto unloadGame = scenes.UnloadAsync(GAME);
    const auto unloadLoader = scenes.UnloadAsync(LOADER);
    EXPECT_EQ(scenes.LoadedCount(), 2) << "unloading starts with the next frame";
    Frames(1);
    EXPECT_TRUE(unloadGame->IsDone());
    EXPECT_TRUE(unloadLoader->IsDone());
    EXPECT_EQ(scenes.LoadedCount(), 0);
    EXPECT_FALSE(view);
    ASSERT_NE(Named("G"), nullptr);
    EXPECT_TRUE(Named("G")->SurvivesSceneLoads());
    EXPECT_EQ(Named("G")->GetTransform().ChildCount(), 1u);
}

TEST_F(SceneManagerTest, NewRootsJoinTheEarliestLoadedScene) {
    EXPECT_EQ(Make("before").SceneIndex(), NO_SCENE);
    scenes.Load(LOADER);
    scenes.Load(GAME);
    EXPECT_EQ(Make("after").SceneIndex(), LOADER);
    scenes.UnloadAsync(LOADER);
    Frames(1);
    // With the loader scene gone, the game scene is the earliest one still loaded.
    EXPECT_EQ(Make("later").SceneIndex(), GAME);
}

TEST_F(SceneManagerTest, RefusesUnknownRepeatedAndMissingScenes) {
    support::PlatformLog::Capture log;
    // A refusal still returns an operation, already done and failed, so callers can query it
    // without a null check.
    const auto unknown = scenes.LoadAsync(7);
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_TRUE(unknown->Failed());
    EXPECT_TRUE(
        log.Contains(support::LogLevel::Error, "Scene 7 not loaded: no scene is registered under it"));

    scenes.LoadAsync(GAME);
    // The first request is only pending here, which is enough to refuse a second one, asynchronous
    // or not.
    EXPECT_TRUE(scenes.LoadAsync(GAME)->Failed());
    EXPECT_FALSE(scenes.Load(GAME));
    EXPECT_TRUE(
        log.Contains(support::LogLevel::Error, "Scene 1 not loaded: it is loaded or loading already"));

    EXPECT_TRUE(scenes.UnloadAsync(LOADER)->Failed());
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Scene 0 not unloaded: it is not loaded"));
    Frames(1);
    // The refusals left the pending load alone: it completes and is the only scene loaded.
    EXPECT_EQ(scenes.LoadedCount(), 1);
}

TEST_F(SceneManagerTest, RoutineCanAwaitTheLoad) {
    Plain& host = Make("host").AddComponent<Plain>();
    std::uint64_t resumedIn = 0;
    auto loader = [&]() -> Routine {
        const auto operation = scenes.LoadAsync(GAME);
        // Resumes in the very frame the load completes, unlike awaiting a routine, which costs one
        // more.
        co_await operation->Done();
        resumedIn = world.GetTime().FrameCount();
    };
    host.StartRoutine(loader());
    Frames(3);
    EXPECT_TRUE(scenes.IsLoaded(GAME));
    EXPECT_EQ(resumedIn, 1u) << "loaded in the scene step of frame 1, before its routine step";
}

}  // namespace
}  // namespace engine::test
