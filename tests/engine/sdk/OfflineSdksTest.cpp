/*
 * Drives the offline SDK implementations frame by frame through a World and checks their state and
 * what they log. Initialisation doesn't finish by itself: tests call it, then step the world until
 * the result is due. The fixture captures the log and silences its echo, and the last test uses
 * two worlds in turn to show that installed SDKs don't carry over.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/OfflineAttributionSdk.h"
#include "engine/sdk/OfflineSocialSdk.h"
#include "engine/sdk/Sdks.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

constexpr float STEP = 1.0f / 60;

// The echo setting is shared by the process, so the constructor keeps the value it replaces and
// the destructor puts it back for later tests.
class OfflineSdksTest : public ::testing::Test {
protected:
    OfflineSdksTest() : _echo(support::PlatformLog::SetEcho(false)) {}
    ~OfflineSdksTest() override { support::PlatformLog::SetEcho(_echo); }

    // Declared before the world, so it is destroyed after it and still captures what the world
    // logs while shutting down.
    support::PlatformLog::Capture log;
    World world;

private:
    bool _echo;
};

TEST_F(OfflineSdksTest, SocialFinishesInitialisingInTheNextFrameAndCallsBackOnce) {
    OfflineSocialSdk social;
    int calls = 0;
    // A frame has already run when Init is called, so the callback has to come from the step that
    // follows it.
    world.Step(STEP);
    social.Init([&] { ++calls; }, [](bool) {});
    EXPECT_FALSE(social.IsInitialized()) << "not inside the call";
    EXPECT_EQ(calls, 0);
    world.Step(STEP);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(calls, 1);
    world.Step(STEP);
    EXPECT_EQ(calls, 1);
    social.ActivateApp();
    EXPECT_EQ(social.ActivationCount(), 1);
    EXPECT_TRUE(log.Contains("Social SDK (offline): Init"));
    EXPECT_TRUE(log.Contains("Social SDK (offline): ActivateApp"));
}

TEST_F(OfflineSdksTest, AnalyticsIsReadyOnceItsDelayHasPassedWhateverTheTimeScale) {
    struct Case {
        double delay;
        int framesUntilReady;  // frames of 1/60 s after Initialize
    };
    // At 60 frames a second, 0.5 s takes 30 frames. A negative or infinite delay is expected to
    // count as none, not to keep the config from ever becoming ready.
    const Case cases[] = {{0, 0}, {0.5, 30}, {-1, 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        OfflineAnalyticsSdk analytics(c.delay);
        EXPECT_FALSE(analytics.IsRemoteConfigReady()) << "nothing before Initialize";
        analytics.SetBuildForAllPlatforms("0.01.0");
        // With scaled time standing still, only unscaled time can use up the delay. The world is
        // shared by the cases, so the scale goes back to 1 at the end of each.
        world.GetTime().SetTimeScale(0);
        analytics.Initialize();
        for (int frame = 0; frame < c.framesUntilReady; ++frame) {
            EXPECT_FALSE(analytics.IsRemoteConfigReady()) << frame;
            world.Step(STEP);
        }
        // Fixed steps add up with rounding: allow the frame after.
        if (!analytics.IsRemoteConfigReady()) world.Step(STEP);
        EXPECT_TRUE(analytics.IsRemoteConfigReady());
        EXPECT_EQ(analytics.Build(), "0.01.0");
        world.GetTime().SetTimeScale(1);
    }
}

TEST_F(OfflineSdksTest, AttributionCountsConnectsPerSdkAndNeverLogsTheKey) {
    OfflineAttributionSdk attribution;
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    AttributionClient& client = attribution.GetInstance(key);
    EXPECT_EQ(&attribution.GetInstance(key), &client);
    client.Connect();
    attribution.GetInstance("").Connect();
    EXPECT_EQ(attribution.ConnectCount(), 2);
    EXPECT_TRUE(log.Contains("Connect with a key of 32 characters"));
    EXPECT_TRUE(log.Contains("Connect skipped, no API key is set"));
    // The log may tell the key's length, 26 letters and 6 digits making 32, but no captured line
    // may contain the key itself.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST(Sdks, EveryWorldStartsWithFreshOfflineStandIns) {
    const bool echo = support::PlatformLog::SetEcho(false);
    {
        World world;
        Sdks::Install(std::make_unique<OfflineAnalyticsSdk>(0));
        Sdks::Analytics().Initialize();
        EXPECT_TRUE(Sdks::Analytics().IsRemoteConfigReady());
        // Social was not installed by this test, so the world must have supplied the offline one
        // itself.
        EXPECT_NE(dynamic_cast<OfflineSocialSdk*>(&Sdks::Social()), nullptr);
    }
    // The first world is gone by the end of the block above, so the two never overlap.
    World world;
    EXPECT_FALSE(Sdks::Analytics().IsRemoteConfigReady()) << "a fresh one, not yet initialised";
    support::PlatformLog::SetEcho(echo);
}

}  // namespace
}  // namespace engine
