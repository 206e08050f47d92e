/*
 * Checks that a Joystick can be described in template JSON, including its reference to a child
 * object, and that a wrong value is reported with file and field. Load serves the text from
 * memory, and the captured log holds the errors.
 */
#include "engine/input/InputTypes.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Also the basis of the failing case, which swaps the first "120" for a string; keep that number
// unique to the radius.
const char* const STICK = R"({
  "name": "Stick",
  "components": [ { "type": "UiRect", "sizeDelta": [300, 300] },
                  { "type": "Joystick", "radius": 120, "knob": { "ref": "Knob" } } ],
  "children": [ { "name": "Knob", "components": [ { "type": "UiRect" } ] } ]
})";

class InputTypesTest : public testing::Test {
protected:
    InputTypesTest() {
        RegisterUiTypes();
        RegisterInputTypes();
        // The echo switch is static and outlasts the fixture, so the destructor turns it back on
        // for later tests.
        support::PlatformLog::SetEcho(false);
    }
    ~InputTypesTest() override { support::PlatformLog::SetEcho(true); }

    std::shared_ptr<const Template> Load(const std::string& text) {
        _resources = std::make_unique<Resources>(std::make_unique<reflect_test::FakeFileSource>(
            std::map<std::string, std::string>{{"Ui/Stick.json", text}}));
        return _resources->Load<Template>("Ui/Stick");
    }

    World world;
    support::PlatformLog::Capture log;

private:
    std::unique_ptr<Resources> _resources;
};

TEST_F(InputTypesTest, TheJoystickReadsFromATemplate) {
    const auto stick = Load(STICK);
    ASSERT_TRUE(stick);
    SceneObject& root = Instantiate(stick);
    const auto& joystick = *root.GetComponent<Joystick>();
    EXPECT_FLOAT_EQ(joystick.radius, 120);
    // The reference names an object, but the field holds that object's UiRect, here the one on the
    // instantiated child.
    EXPECT_EQ(joystick.knob.Get(), root.GetTransform().Find("Knob")->GetSceneObject().GetComponent<UiRect>());
}

TEST_F(InputTypesTest, ABadValueNamesTheFileAndTheField) {
    std::string broken = STICK;
    // The inserted text carries its own quotes, so the JSON stays well formed and the type of the
    // value is what fails.
    broken.replace(broken.find("120"), 3, "\"big\"");
    EXPECT_FALSE(Load(broken));
    EXPECT_TRUE(
        log.Contains(support::LogLevel::Error, "Ui/Stick.json: /components/1/radius: expected a number"));
}

}  // namespace
}  // namespace engine
