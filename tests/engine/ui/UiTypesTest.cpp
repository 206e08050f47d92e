/*
 * Checks that UI components are filled from a JSON window template, and that a wrong value is
 * reported with its file and field. The template text goes into an in-memory file source, is
 * loaded as a template and instantiated into the fixture's world, where the tests read the
 * components back. The failure test edits the same text, so it relies on the exact spelling of the
 * fragments it replaces.
 */
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// One window with three children that together cover numbers, colours, enum names, booleans,
// vectors and references. References are paths from the window's root, such as "Volume/Handle".
// The failure cases address fields by zero-based position in this text, so reordering children or
// components changes the expected messages.
const char* const WINDOW = R"({
  "name": "Window",
  "components": [ { "type": "Canvas", "matchWidthOrHeight": 1 }, { "type": "UiRect" } ],
  "children": [ {
    "name": "Play", "position": [0, -300, 2],
    "components": [
      { "type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [400, 140] },
      { "type": "Image", "color": "#FF8A3D", "cornerRadius": 32, "sprite": { "image": "Ui/Button" },
        "fillMethod": "Radial", "fillOrigin": "Top", "fillAmount": 0.75, "fillClockwise": false },
      { "type": "Button", "interactable": false, "targetGraphic": { "ref": "Play" },
        "pressedColor": [0.9, 0.9, 0.9, 1] },
      { "type": "InputGroup", "alpha": 0.5, "blocksPointerInput": false }
    ] },
    { "name": "Title", "components": [ { "type": "UiRect" },
      { "type": "Text", "text": "Level 7", "fontSize": 96, "face": "Bold", "alignment": "Top", "bestFit": true,
        "minSize": 40, "wrap": false } ] },
    { "name": "Volume", "components": [ { "type": "UiRect" }, { "type": "HorizontalLayout", "spacing": 12 },
      { "type": "Slider", "maxValue": 3, "wholeNumbers": true, "value": 2, "handleRect": { "ref": "Volume/Handle" } } ],
      "children": [ { "name": "Handle", "components": [ { "type": "UiRect" } ] } ] }
  ]
})";

class UiTypesTest : public testing::Test {
protected:
    UiTypesTest() {
        // The types have to be registered before a template naming them is loaded. Echo is turned
        // off because the failure test logs errors on purpose; the capture below still records
        // them.
        RegisterUiTypes();
        support::PlatformLog::SetEcho(false);
    }
    ~UiTypesTest() override { support::PlatformLog::SetEcho(true); }

    // Replaces the previous resources, so a reference returned by an earlier call no longer holds.
    // The file is stored with its .json ending, while callers load it without one.
    Resources& With(const std::string& text) {
        _resources = std::make_unique<Resources>(std::make_unique<reflect_test::FakeFileSource>(
            std::map<std::string, std::string>{{"Windows/Play.json", text}}));
        return *_resources;
    }

    World world;
    support::PlatformLog::Capture log;

private:
    std::unique_ptr<Resources> _resources;
};

TEST_F(UiTypesTest, EveryFieldReadsFromATemplate) {
    const auto window = With(WINDOW).Load<Template>("Windows/Play");
    // Fatal, because the rest of the test instantiates and reads this template.
    ASSERT_TRUE(window);
    SceneObject& root = Instantiate(window);
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->matchWidthOrHeight, 1);
    SceneObject& play = root.GetTransform().Find("Play")->GetSceneObject();
    const auto& rect = *play.GetComponent<UiRect>();
    EXPECT_EQ(rect.anchorMin, glm::vec2(0.5f, 0));
    EXPECT_EQ(rect.sizeDelta, glm::vec2(400, 140));
    // The object's own "position" serves as the rectangle's anchored position, including the z of
    // 2.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec3(0, -300, 2));
    const auto& image = *play.GetComponent<Image>();
    EXPECT_EQ(image.color, *Color::FromHex("#FF8A3D"));
    // Only the path is compared; the in-memory source holds no such image.
    EXPECT_EQ(image.sprite.Path(), "Ui/Button");
    EXPECT_EQ(image.fillMethod, FillMethod::Radial);
    EXPECT_EQ(image.fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.75f);
    EXPECT_FALSE(image.fillClockwise);
    const auto& button = *play.GetComponent<Button>();
    EXPECT_FALSE(button.Interactable());
    // Compared by address: the reference must resolve to the image instance on this very object,
    // not just to an equal one.
    EXPECT_EQ(button.targetGraphic.Get(), &image);
    EXPECT_EQ(button.pressedColor, (Color{0.9f, 0.9f, 0.9f, 1}));
    const auto& group = *play.GetComponent<InputGroup>();
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FALSE(group.blocksPointerInput);

    const auto& title = *root.GetTransform().Find("Title")->GetSceneObject().GetComponent<Text>();
    EXPECT_EQ(title.GetText(), "Level 7");
    EXPECT_EQ(title.face, FontFace::Bold);
    EXPECT_EQ(title.alignment, Alignment::Top);
    EXPECT_TRUE(title.bestFit);
    EXPECT_FALSE(title.wrap);
    EXPECT_FLOAT_EQ(title.minSize, 40);
    SceneObject& volume = root.GetTransform().Find("Volume")->GetSceneObject();
    EXPECT_FLOAT_EQ(volume.GetComponent<HorizontalLayout>()->spacing, 12);
    const auto& slider = *volume.GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.MaxValue(), 3);
    EXPECT_TRUE(slider.WholeNumbers());
    // The value of 2 is whole and below the maximum of 3, so neither setting alters it.
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_EQ(slider.handleRect.Get(),
              volume.GetTransform().Find("Handle")->GetSceneObject().GetComponent<UiRect>());
}

TEST_F(UiTypesTest, ABadValueNamesTheFileAndTheField) {
    // Each case swaps one fragment of the valid window for a bad one, leaving a single mistake. In
    // /children/0/components/1/fillMethod the indices pick the first child and its second
    // component, the image.
    const struct Case {
        std::string_view good;
        std::string_view bad;
        std::string_view error;
    } cases[] = {
        {"\"Radial\"", "\"Spiral\"",
         "Windows/Play.json: /children/0/components/1/fillMethod: expected one of None, Horizontal, "
         "Vertical, "
         "Radial, got \"Spiral\""},
        {"\"fontSize\": 96", "\"fontSize\": -96",
         "Windows/Play.json: /children/1/components/1/fontSize: expected a number >= 0, got -96"},
    };
    for (const Case& c : cases) {
        std::string broken = WINDOW;
        // Changes the first occurrence only. A fragment that is not in the template makes find
        // return npos, and replace then throws std::out_of_range.
        broken.replace(broken.find(c.good), c.good.size(), c.bad);
        // Without this, an error logged by the previous case could satisfy the check.
        log.Clear();
        // A bad value makes the load give back an empty result and log the reason.
        EXPECT_FALSE(With(broken).Load<Template>("Windows/Play")) << c.bad;
        EXPECT_TRUE(log.Contains(support::LogLevel::Error, c.error)) << c.error;
    }
}

}  // namespace
}  // namespace engine
