#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/launch/DisplayCheck.h"

namespace app {
namespace {

struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    // What SDL would answer; the probe must not be asked when this is unset.
    std::optional<VideoProbe> probe;
    // The start of the reason, or nullptr when the window can be seen.
    const char* reason;
};

class MissingDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplayTest, FallsBackOnlyWhereNoWindowCouldBeSeen) {
    const DisplayCase& c = GetParam();
    bool asked = false;
    const auto reason = MissingDisplay(c.environment, [&] {
        asked = true;
        return c.probe.value_or(VideoProbe{});
    });
    EXPECT_EQ(asked, c.probe.has_value());
    if (!c.reason) {
        EXPECT_FALSE(reason) << *reason;
        return;
    }
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->rfind(c.reason, 0), 0u) << *reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplayTest,
    ::testing::Values(
        DisplayCase{
            "NoDisplayAtAll", {"", "", ""}, std::nullopt, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        DisplayCase{"X11", {":0", "", ""}, VideoProbe{"x11", ""}, nullptr},
        DisplayCase{"Wayland", {"", "wayland-0", ""}, VideoProbe{"wayland", ""}, nullptr},
        DisplayCase{"StaleDisplay",
                    {":99", "", ""},
                    VideoProbe{"", "No available video device"},
                    "SDL cannot open a video device: No available video device"},
        DisplayCase{"StaleDisplayNoText",
                    {":99", "", ""},
                    VideoProbe{"", ""},
                    "SDL cannot open a video device: no driver"},
        DisplayCase{"OnlyOffscreenLeft",
                    {":99", "", ""},
                    VideoProbe{"offscreen", ""},
                    "SDL found no screen, only its offscreen driver"},
        DisplayCase{"OnlyDummyLeft",
                    {"", "wayland-9", ""},
                    VideoProbe{"dummy", ""},
                    "SDL found no screen, only its dummy driver"},
        // A driver chosen by the user is theirs: tests and screenshots run the window offscreen.
        DisplayCase{"ChosenOffscreen", {"", "", "offscreen"}, std::nullopt, nullptr},
        DisplayCase{"ChosenX11WithoutDisplay", {"", "", "x11"}, std::nullopt, nullptr}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
