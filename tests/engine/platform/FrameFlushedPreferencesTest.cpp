/*
 * Checks that a preferences store tied to a world writes its changes at the end of a frame and not
 * sooner. A component changes the current store during Update, a stage callback looks at the disk
 * in mid-frame, and a second store on the same directory reads the result afterwards. The other
 * tests cover the object's lifetime: it provides the current store, loads what is on disk, flushes
 * when it ends, and may outlive the world it was given.
 */
#include "engine/platform/FrameFlushedPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace engine {
namespace {

using support::testing::TemporaryDirectory;

// Game code's view: it changes the current store during its frame's update, and nothing else.
class CoinCounter : public Component {
public:
    std::int32_t coinsToStore = 0;

protected:
    void Update() override {
        // The exchange resets the amount, so one request is stored in one frame only.
        if (coinsToStore != 0) Preferences::Current().SetInt("coins", std::exchange(coinsToStore, 0));
    }
};

// A fresh store reads the file anew, so this sees only what has been written, not what another
// store still holds in memory. It answers -1 when there is no such value.
std::int32_t CoinsOnDisk(const std::string& directory) {
    return Preferences(directory).GetInt("coins", -1);
}

TEST(FrameFlushedPreferences, AChangeIsOnDiskByTheEndOfTheFrameThatMadeIt) {
    TemporaryDirectory temp;
    World world;
    FrameFlushedPreferences preferences(world, temp.Path());
    auto& counter = world.CreateObject("G").AddComponent<CoinCounter>();
    // Neither a stored amount nor the -1 for a missing value, so it can't be mistaken for a
    // reading of the disk.
    std::int32_t coinsOnDiskMidFrame = -2;
    world.AddStageCallback(FrameStage::Tweens,
                           [&](World&) { coinsOnDiskMidFrame = CoinsOnDisk(temp.Path()); });

    world.Step(1.0f / 60);  // the counter's first frame: it only starts
    counter.coinsToStore = 12;
    world.Step(1.0f / 60);
    EXPECT_EQ(coinsOnDiskMidFrame, -1) << "written at the frame's end, not at the change";
    EXPECT_EQ(CoinsOnDisk(temp.Path()), 12);

    counter.coinsToStore = 30;
    world.Step(1.0f / 60);
    EXPECT_EQ(coinsOnDiskMidFrame, 12);
    EXPECT_EQ(CoinsOnDisk(temp.Path()), 30);
}

TEST(FrameFlushedPreferences, IsTheCurrentStoreUntilItEnds) {
    TemporaryDirectory temp;
    World world;
    {
        FrameFlushedPreferences preferences(world, temp.Path());
        EXPECT_EQ(&Preferences::Current(), &preferences.Store());
        EXPECT_EQ(preferences.Store().FilePath(), temp / std::string(Preferences::FILE_NAME));
    }
    EXPECT_THROW(Preferences::Current(), support::InvalidOperationError);
}

TEST(FrameFlushedPreferences, LoadsWhatAnEarlierRunLeft) {
    TemporaryDirectory temp;
    {
        Preferences earlier(temp.Path());
        earlier.SetString("sequence", "4.9.2");
    }
    World world;
    FrameFlushedPreferences preferences(world, temp.Path());
    EXPECT_EQ(Preferences::Current().GetString("sequence"), "4.9.2");
}

TEST(FrameFlushedPreferences, EndingFlushesAChangeMadeAfterTheLastFrame) {
    TemporaryDirectory temp;
    World world;
    {
        FrameFlushedPreferences preferences(world, temp.Path());
        preferences.Store().SetInt("coins", 7);
    }
    EXPECT_EQ(CoinsOnDisk(temp.Path()), 7);
    world.Step(1.0f / 60);  // its flush callback is gone with it
}

TEST(FrameFlushedPreferences, OutlivingItsWorldIsSafe) {
    TemporaryDirectory temp;
    auto world = std::make_unique<World>();
    FrameFlushedPreferences preferences(*world, temp.Path());
    preferences.Store().SetInt("coins", 3);
    // The store outlives its world here, so from this point on it must not reach into that world,
    // not even in its destructor.
    world.reset();
    World next;
    next.Step(1.0f / 60);
    EXPECT_EQ(CoinsOnDisk(temp.Path()), -1) << "the next world does not flush a store of the last one";
}

}  // namespace
}  // namespace engine
