/*
 * Builds one check box from an in-memory template and checks that code can change its state
 * silently, while a click flips the state and raises the event. The constructor steps a frame
 * before it subscribes, so `raised` holds only what a test causes. Clicks go through the finger
 * queue and are handled by the next world step.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "engine/ui/Image.h"
#include "ui/framework/WindowTypes.h"
#include "ui/widgets/CheckBox.h"

namespace ui_test {
namespace {

// A box as the menu's template builds one, clicked through the real input path.
class CheckBoxTest : public testing::Test {
protected:
    // The template's references are paths such as Box/On, which lead to the button and the two
    // pictures. The box is 200 units wide and high in the middle of a 1080 by 1920 screen, so a
    // click at 540, 960 falls inside it.
    CheckBoxTest()
        : world((ui::RegisterWindowTypes(), engine::WorldOptions{.headless = true})),
          resources(std::make_unique<reflect_test::FakeFileSource>(std::map<std::string, std::string>{
              {"Box.json", R"({ "components": [ { "type": "Canvas" } ], "children": [ { "name": "Box",
                  "components": [ { "type": "UiRect", "sizeDelta": [200, 200] }, { "type": "Button" },
                    { "type": "CheckBox", "_button": { "ref": "Box" }, "_activeImage": { "ref": "Box/On" },
                      "_inactiveImage": { "ref": "Box/Off" } } ],
                  "children": [
                    { "name": "On", "components": [ { "type": "UiRect", "sizeDelta": [200, 200] }, { "type": "Image" } ] },
                    { "name": "Off", "components": [ { "type": "UiRect", "sizeDelta": [200, 200] }, { "type": "Image" } ] } ] } ] })"}})) {
        world.GetScreen().SetSize(1080, 1920);
        engine::SceneObject& root = engine::Instantiate(resources.Load<engine::Template>("Box"));
        box = root.GetTransform().Find("Box")->GetSceneObject().GetComponent<ui::CheckBox>();
        world.Step(1.0f / 60);
        box->OnChangeState.Add([this](bool state) { raised.push_back(state); });
    }
    void Click() {
        engine::FingerInput& input = engine::FingerInput::Current();
        input.Push({.phase = engine::InputPhase::Down, .position = {540, 960}});
        input.Push({.phase = engine::InputPhase::Up, .position = {540, 960}});
        world.Step(1.0f / 60);
    }
    // Reads the picture's own active flag, which does not depend on its parents.
    bool Shows(const char* image) { return box->GetTransform().Find(image)->GetSceneObject().ActiveSelf(); }

    engine::World world;
    engine::Resources resources;
    ui::CheckBox* box = nullptr;
    std::vector<bool> raised;
};

TEST_F(CheckBoxTest, ANewBoxIsOnAndInteractable) {
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_TRUE(box->IsInterractible());
}

TEST_F(CheckBoxTest, SetStateChangesTheViewWithoutAnEventAndAClickFlipsIt) {
    // A new box is on, so this is a true change and the missing event cannot be put down to an
    // unchanged state.
    box->SetState(false);
    EXPECT_TRUE(Shows("Off"));
    EXPECT_FALSE(Shows("On"));
    EXPECT_TRUE(raised.empty());
    Click();
    EXPECT_TRUE(Shows("On"));
    EXPECT_FALSE(Shows("Off"));
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(CheckBoxTest, ANonInteractableBoxIgnoresClicks) {
    // Blocks the click but leaves the state alone: the box stays on and raises nothing.
    box->SetInterractible(false);
    Click();
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace ui_test
