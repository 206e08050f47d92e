/*
 * Loads small camera templates from JSON text and checks both outcomes: the values that reach the
 * components, and the error line logged when a value is refused. Load wraps the text in a one-file
 * source and asks Resources for it; Instantiate then turns a good template into scene objects that
 * can be inspected. Refused values yield no template, so those cases read the captured log through
 * Errors instead. The camera types have to be registered before the first Load, which the
 * fixture's constructor takes care of.
 */
#include "engine/camera/CameraTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CameraFixture.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class CameraTypesTest : public CameraFixture {
protected:
    // Runs before each test body, so the "type" names in the JSON are known by the time Load
    // parses them.
    CameraTypesTest() { RegisterCameraTypes(); }

    // Serves json as Rig.json and loads it under the name "Rig", without the extension. The result
    // tests false when the text is refused; the reasons are then in the log.
    std::shared_ptr<const Template> Load(const std::string& json) {
        resources = std::make_unique<Resources>(std::make_unique<reflect_test::FakeFileSource>(
            std::map<std::string, std::string>{{"Rig.json", json}}));
        return resources->Load<Template>("Rig");
    }
    // Keeps the order of the log and drops other levels, so a test can compare the whole list
    // without tripping over a warning.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.level == support::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    // Owned by the fixture so that it outlives the call to Load. Another Load in the same test
    // replaces it.
    std::unique_ptr<Resources> resources;
};

TEST_F(CameraTypesTest, TemplatesSetEveryField) {
    const auto rig = Load(R"({
        "components": [
            { "type": "Camera", "orthographic": true, "backgroundColor": "#102030", "mainCamera": true,
              "lens": { "fieldOfView": 35, "orthographicSize": 7, "nearClipPlane": 0.1, "farClipPlane": 50 } },
            { "type": "CameraBrain", "blend": { "time": 1.5, "ease": "EaseOutBounce" },
              "customBlends": [ { "from": "Follow", "to": "", "blend": { "time": 0.25, "ease": "EaseOutQuad" } } ] }
        ],
        "children": [
            { "name": "Player" },
            { "name": "Follow", "components": [
                { "type": "VirtualCamera", "priority": 30, "follow": { "ref": "Player" }, "lookAt": { "ref": "Player" },
                  "lens": { "fieldOfView": 50 },
                  "body": { "followOffset": [0, 6, -9], "damping": [0.5, 0, 2] } } ] }
        ] })");
    // Stops the test here on failure, before Instantiate would get an empty template, and prints
    // the logged errors as the explanation.
    ASSERT_TRUE(rig) << ::testing::PrintToString(Errors());
    SceneObject& root = Instantiate(rig);
    const Camera& camera = *root.GetComponent<Camera>();
    EXPECT_TRUE(camera.orthographic);
    EXPECT_TRUE(camera.mainCamera);
    EXPECT_EQ(camera.backgroundColor, *Color::FromHex("#102030"));
    EXPECT_EQ(camera.lens, (Lens{35, 7, 0.1f, 50}));
    EXPECT_EQ(root.GetComponent<CameraBrain>()->blend, (CameraBlend{1.5f, Ease::EaseOutBounce}));
    EXPECT_EQ(root.GetComponent<CameraBrain>()->customBlends,
              (std::vector<CameraCustomBlend>{{"Follow", "", {0.25f, Ease::EaseOutQuad}}}));

    // The virtual camera sits on the child "Follow", not on the root, hence the detour through the
    // transform.
    const VirtualCamera& follow =
        *root.GetTransform().Find("Follow")->GetSceneObject().GetComponent<VirtualCamera>();
    const Transform* player = root.GetTransform().Find("Player");
    EXPECT_EQ(follow.priority, 30);
    // The JSON reference "Player" must resolve to the transform of this instance's own child, so
    // pointers are compared, not names.
    EXPECT_EQ(follow.follow.Get(), player);
    EXPECT_EQ(follow.lookAt.Get(), player);
    // The JSON gives this lens a fieldOfView alone. The 5, 0.3 and 1000 are what the omitted
    // fields keep, so a partial lens must not reset or reject the rest.
    EXPECT_EQ(follow.lens, (Lens{50, 5, 0.3f, 1000}));
    EXPECT_EQ(follow.body, (FollowBody{{0, 6, -9}, {0.5f, 0, 2}}));
}

// One refused component: its JSON text, and the complete error line it must produce.
struct BadValue {
    std::string component;
    std::string error;
};

class CameraTypesBadValues : public CameraTypesTest, public ::testing::WithParamInterface<BadValue> {};

// The component is wrapped as the sole entry of a components array, which is why each expected
// path starts with /components/0. ElementsAre with one element also demands that nothing else is
// logged as an error.
TEST_P(CameraTypesBadValues, AreRefusedNamingTheFileTheFieldAndTheValue) {
    EXPECT_FALSE(Load(R"({ "components": [ )" + GetParam().component + " ] }"));
    EXPECT_THAT(Errors(), ElementsAre(GetParam().error));
}

// Several cases sit right on a limit: a fieldOfView of 180, an orthographicSize of 0 and a
// farClipPlane equal to nearClipPlane are all refused. The messages are compared in full, so
// rewording one, or changing the order of the lens fields or ease names, means updating the text
// here.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraTypesBadValues,
    ::testing::Values(
        BadValue{R"({ "type": "Camera", "lens": { "fieldOfView": 180 } })",
                 "Rig.json: /components/0/lens/fieldOfView: expected a field of view between 0 and 180 "
                 "degrees, got 180"},
        BadValue{R"({ "type": "Camera", "lens": { "orthographicSize": 0 } })",
                 "Rig.json: /components/0/lens/orthographicSize: expected a size above 0, got 0"},
        BadValue{R"({ "type": "VirtualCamera", "lens": { "nearClipPlane": -1 } })",
                 "Rig.json: /components/0/lens/nearClipPlane: expected a distance above 0, got -1"},
        BadValue{
            R"({ "type": "Camera", "lens": { "nearClipPlane": 5, "farClipPlane": 5 } })",
            "Rig.json: /components/0/lens/farClipPlane: expected a distance beyond nearClipPlane (5), got 5"},
        BadValue{R"({ "type": "Camera", "lens": { "fov": 5 } })",
                 "Rig.json: /components/0/lens/fov: unknown field; expected one of: fieldOfView, "
                 "orthographicSize, "
                 "nearClipPlane, farClipPlane"},
        BadValue{R"({ "type": "Camera", "mainCamera": "yes" })",
                 "Rig.json: /components/0/mainCamera: expected a boolean, got a string"},
        BadValue{R"({ "type": "VirtualCamera", "body": { "damping": [1, -0.5, 0] } })",
                 "Rig.json: /components/0/body/damping: expected seconds of 0 or more on every axis, got [1, "
                 "-0.5, 0]"},
        BadValue{R"({ "type": "VirtualCamera", "priority": 1.5 })",
                 "Rig.json: /components/0/priority: expected an integer, got a fractional number"},
        BadValue{R"({ "type": "CameraBrain", "blend": { "time": -1 } })",
                 "Rig.json: /components/0/blend/time: expected seconds of 0 or more, got -1"},
        BadValue{
            R"({ "type": "CameraBrain", "blend": { "ease": "Wobbly" } })",
            "Rig.json: /components/0/blend/ease: expected one of EaseInQuad, EaseOutQuad, EaseInOutQuad, "
            "EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, "
            "EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, "
            "EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, "
            "EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, "
            "EaseInElastic, EaseOutElastic, EaseInOutElastic, got \"Wobbly\""}));

}  // namespace
}  // namespace engine::test
