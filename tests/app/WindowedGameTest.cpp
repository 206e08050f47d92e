/*
 * Runs the game with its renderer on an offscreen video driver and judges the pictures it writes,
 * the lines it prints and the record it stores. A screenshot lands as a PNG in the temporary
 * directory, ReadPng decodes it, and At splits a pixel into colour channels. The picture checks
 * use wide limits and samples instead of exact colours. In the bot tests the frame count is an
 * upper bound that has to leave enough time for a whole level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "RunDriftwood.h"
#include "engine/render/PixelImage.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::ReadAll;

// Runs the built game on SDL's offscreen driver (no display needed) with these arguments.
app_test::GameRunResult Windowed(const support::testing::TemporaryDirectory& temp,
                                 std::initializer_list<std::string> arguments) {
    // Drawing is done in software, so no graphics card is needed, and with two threads, so that
    // one test does not take the whole machine.
    return app_test::Driftwood(temp, arguments,
                               "SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 LIBGL_ALWAYS_SOFTWARE=1");
}

engine::PixelImage ReadPng(const std::string& path) {
    const std::string text = ReadAll(path);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    engine::PixelImage image;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed decode the caller goes on with whatever the image then holds.
    EXPECT_TRUE(engine::DecodePng(bytes, image, error)) << error;
    return image;
}

// Plain ints, so that sums and differences of channels cannot wrap around as bytes would.
struct Rgb {
    int r, g, b;
};
Rgb At(const engine::PixelImage& image, int x, int y) {
    const std::uint32_t pixel = image.At(x, y);
    // Red is in the highest byte, then green, then blue, and the lowest byte is dropped:
    // 0x204080FF gives 32, 64 and 128.
    return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 0xFF),
            static_cast<int>(pixel >> 8 & 0xFF)};
}

class WindowedGame : public ::testing::Test {
protected:
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string shot = temp.Path() + "/shot.png";
};

TEST_F(WindowedGame, AScreenshotShowsTheGameAfterTheSameStartUpAsHeadless) {
    const app_test::GameRunResult run =
        Windowed(temp, {"--screenshot", shot, "--frames", "240", "--seed", "3", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("written to " + shot), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("window show ID=StartWindow"), std::string::npos) << run.err;
    const engine::PixelImage image = ReadPng(shot);
    // Asserted first, as the fixed coordinates below are only valid in a picture of this size.
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // The loader's flat screen is gone: the bottom of the picture is the sea seen from the game's
    // camera, blue-green and shaded by its waves, not one colour.
    for (int x = 10; x < 530; x += 20) {
        // Samples a row 30 pixels above the bottom edge. Grey or white has equal channels and
        // fails, since blue has to exceed red by more than 60.
        const Rgb sea = At(image, x, 930);
        EXPECT_GT(sea.b, sea.r + 60) << "sea at " << x;
    }
    // Both start at the opposite end of the range, so the first sample sets them. One flat colour
    // down the column would give a difference of 0.
    int lightest = 0, darkest = 255;
    for (int y = 400; y < 950; y += 10) {
        const Rgb sea = At(image, 8, y);
        lightest = std::max(lightest, sea.g);
        darkest = std::min(darkest, sea.g);
    }
    EXPECT_GT(lightest - darkest, 8) << "the waves shade the sea";
}

TEST_F(WindowedGame, AStartUpFailureShowsItsLineInTheWindowAndExitsNonZero) {
    // As the only resource directory, an empty one makes the start fail at the loader scene.
    const std::string empty = temp.Path() + "/empty";
    std::filesystem::create_directories(empty);
    const app_test::GameRunResult run =
        Windowed(temp, {"--screenshot", shot, "--frames", "20", "--data-dir", data, "--resources", empty});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("driftwood: Resource not found: Scenes/Loader\n"), std::string::npos) << run.err;
    // The screenshot is still written although the start failed, so the message can be checked as
    // the player would see it.
    const engine::PixelImage image = ReadPng(shot);
    // A dark screen with the line in white across its middle.
    int white = 0;
    // The rows 380 to 579 lie around 480, the middle of a picture 960 high. A pixel counts only if
    // all three channels are above 230, and more than 300 of them are needed, so a few stray
    // bright ones do not pass as text.
    for (int y = 380; y < 580; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb pixel = At(image, x, y);
            white += pixel.r > 230 && pixel.g > 230 && pixel.b > 230 ? 1 : 0;
        }
    EXPECT_GT(white, 300);
    const Rgb corner = At(image, 5, 5);
    // The sum could reach 765, so below 150 means dark without fixing the exact shade.
    EXPECT_LT(corner.r + corner.g + corner.b, 150);
}

TEST_F(WindowedGame, TheBotWinsTheFirstLevelInTheWindowAndTheRecordMovesOn) {
    // The whole first level: the start window's button, the tutorial, throws through the joystick,
    // the island, the win window; all through the window's input path and its renderer.
    const app_test::GameRunResult run = Windowed(
        temp, {"--bot", "--screenshot", shot, "--frames", "3300", "--seed", "1", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = app_test::OutputLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The expected text stops after the outcome, because the values that follow are not fixed
    // here.
    EXPECT_EQ(lines[1].rfind(R"({"level": 1, "id": 1, "outcome": "won", )", 0), 0u) << lines[1];
    // Winning level 1 moves the stored level on to 2, which shows that the win was saved and not
    // just printed.
    EXPECT_NE(ReadAll(data + "/preferences.json").find(R"("completed": 2)"), std::string::npos)
        << ReadAll(data + "/preferences.json");
}

TEST_F(WindowedGame, AWindowShotWithTheBotIsTakenOnceTheBotHasWonTheLevel) {
    // With --window the screenshot is due when WinWindow comes up, and 6000 frames is only the
    // limit for that to happen.
    const app_test::GameRunResult run =
        Windowed(temp, {"--bot", "--window", "WinWindow", "--screenshot", shot, "--frames", "6000", "--seed",
                        "1", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = app_test::OutputLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[1].rfind(R"({"level": 1, "id": 1, "outcome": "won", )", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("driftwood: frame ", 0), 0u) << lines[2];
    // Frame 6000 in this line would mean that the run went to its limit and the picture was not
    // taken at the window's appearance.
    EXPECT_EQ(lines[2].find("frame 6000 "), std::string::npos)
        << "taken when the window came up: " << lines[2];
    EXPECT_NE(run.err.find("window show ID=WinWindow"), std::string::npos);
}

TEST_F(WindowedGame, TheDemoNeedsAWindow) {
    const app_test::GameRunResult run =
        Windowed(temp, {"--demo", "--headless", "--frames", "5", "--data-dir", data});
    // Code 2 is for options that cannot go together; a failed start gives 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--demo needs rendering"), std::string::npos) << run.err;
}

}  // namespace
