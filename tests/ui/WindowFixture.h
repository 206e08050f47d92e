/*
 * Provides a headless world with a working WindowsController for window tests, built from JSON
 * templates held in memory. The window types are registered under the names that the templates
 * use; the fixture then loads "Windows", instantiates it and calls Init on the controller. Window
 * classes record their own callbacks, so a test acts through the controller or a window, steps
 * frames if it needs to, and reads the counters.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "support/log/PlatformLog.h"
#include "ui/framework/WindowKinds.h"
#include "ui/framework/WindowTypes.h"
#include "ui/framework/WindowsController.h"

namespace ui_test {

// Windows of the tests: each type has its own ZOrder, background and close flags, and counts its
// OnInit, OnShowed and OnHided calls.
template <int Z, bool Background = true, bool Closable = true>
class TestWindow : public ui::ParameterlessWindow {
public:
    int ZOrder() const override { return Z; }
    bool NeedShowBackground() const override { return Background; }
    bool CanBeClosedByBackground() const override { return Closable; }

    // Public so that tests can read them directly; they count callbacks, not calls to Show or
    // Hide.
    int inits = 0, showed = 0, hided = 0;

protected:
    void OnInit() override { ++inits; }
    void OnShowed() override { ++showed; }
    void OnHided() override { ++hided; }
};

// Separate classes and not aliases: an alias would make ZeroWindow and OtherZeroWindow one type,
// and the controller looks windows up by type. The pair allows tests with two windows of equal
// order.
class ZeroWindow final : public TestWindow<0> {};
class OtherZeroWindow final : public TestWindow<0> {};
class MinusFiveWindow final : public TestWindow<-5> {};
class MinusTenWindow final : public TestWindow<-10> {};
// Asks for no background behind it.
class PlainWindow final : public TestWindow<0, false> {};
// Has a background, but a click on that background may not close it.
class StickyWindow final : public TestWindow<-3, true, false> {};
// A type no template of the test set carries.
class MissingWindow final : public TestWindow<0> {};

// A one-argument window that keeps what it was shown with.
class NumberWindow final : public ui::ParameterWindow<int> {
public:
    // One entry per OnShow call, so showing the window again while it is visible leaves a trace.
    std::vector<int> shownWith;

protected:
    void OnShow(int number) override { shownWith.push_back(number); }
};

// Must run before a template is loaded, because templates name their component types by these
// strings. It runs again for every fixture constructed in the process, so registering a name
// repeatedly has to be harmless.
inline void RegisterTestWindows() {
    ui::RegisterWindowTypes();
    ui::WindowKinds::Register<ZeroWindow>("ZeroWindow");
    ui::WindowKinds::Register<OtherZeroWindow>("OtherZeroWindow");
    ui::WindowKinds::Register<MinusFiveWindow>("MinusFiveWindow");
    ui::WindowKinds::Register<MinusTenWindow>("MinusTenWindow");
    ui::WindowKinds::Register<PlainWindow>("PlainWindow");
    ui::WindowKinds::Register<StickyWindow>("StickyWindow");
    // Registered although no template uses it, so a request for it fails for want of a template
    // and not because the name is unknown.
    ui::WindowKinds::Register<MissingWindow>("MissingWindow");
    ui::WindowKinds::Register<NumberWindow>("NumberWindow");
}

// The type goes into the JSON unescaped, so it has to be a plain registered name. Anchors from 0
// to 1 with a zero sizeDelta make the window fill its parent.
inline std::string WindowTemplate(const std::string& type) {
    return R"({ "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                                { "type": ")" +
           type + R"(" } ] })";
}

// The controller's template as the game's is built: a canvas, the window container and, inside
// it, the dimming background with its fader and click mediator; and a window set of the test types.
inline std::map<std::string, std::string> ControllerFiles() {
    // Keys are file names with their extension, while references leave it out: "TestWindowSet" is
    // found as TestWindowSet.json. A "ref" is a path of child names starting below the object that
    // holds the component. Both fades take 0.25 seconds, or 15 frames of the fixture.
    std::map<std::string, std::string> files = {
        {"Windows.json", R"({
          "components": [
            { "type": "Canvas" },
            { "type": "WindowsController", "_windowContainer": { "ref": "Container" },
              "_background": { "ref": "Container/Background" },
              "_backgroundController": { "ref": "Container/Background" },
              "_backgroundClicker": { "ref": "Container/Background" },
              "_availableWindows": { "resource": "TestWindowSet" } } ],
          "children": [ { "name": "Container",
            "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
            "children": [ { "name": "Background", "components": [
              { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "Image", "color": "#00000000" },
              { "type": "BackgroundController", "_backgroundImage": { "ref": "Container/Background" },
                "_showTime": 0.25, "_hideTime": 0.25,
                "_showCurve": [ { "time": 0, "value": 0, "inTangent": 1, "outTangent": 1 },
                                { "time": 1, "value": 1, "inTangent": 1, "outTangent": 1 } ],
                "_hideCurve": [ { "time": 0, "value": 0, "inTangent": 1, "outTangent": 1 },
                                { "time": 1, "value": 1, "inTangent": 1, "outTangent": 1 } ] },
              { "type": "ClickHandlerMediator" } ] } ] } ] })"},
        {"TestWindowSet.json", R"({ "type": "WindowSet", "windows": [
            { "resource": "W/Zero" }, { "resource": "W/OtherZero" }, { "resource": "W/MinusFive" },
            { "resource": "W/MinusTen" }, { "resource": "W/Plain" }, { "resource": "W/Sticky" },
            { "resource": "W/Number" } ] })"},
    };
    // Each short name serves twice: Zero gives the file W/Zero.json and the component ZeroWindow.
    // A new window needs an entry here, in the window set above and in RegisterTestWindows.
    for (const char* type : {"Zero", "OtherZero", "MinusFive", "MinusTen", "Plain", "Sticky", "Number"})
        files[std::string("W/") + type + ".json"] = WindowTemplate(std::string(type) + "Window");
    return files;
}

// A headless world at 1080 x 1920 with the test controller made and initialised.
class ControllerFixture : public testing::Test {
protected:
    // The comma expression registers the types before the world is constructed. A derived fixture
    // can pass its own files, which are moved into the fake source.
    explicit ControllerFixture(std::map<std::string, std::string> files = ControllerFiles())
        : world((RegisterTestWindows(), engine::WorldOptions{.headless = true})),
          resources(std::make_unique<reflect_test::FakeFileSource>(std::move(files))) {
        world.GetScreen().SetSize(1080, 1920);
        // Loading comes after the screen size is set, so the controller is instantiated and
        // initialised at 1080 x 1920.
        auto controllerTemplate = resources.Load<engine::Template>("Windows");
        controller = engine::Instantiate(controllerTemplate).GetComponent<ui::WindowsController>();
        controller->Init();
    }

    // Steps are a fixed 1/60 second, so 30 frames are half a second whatever the real time taken.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
    // The background's sibling index under the container and whether its image is drawn.
    std::int32_t BackgroundSibling() const {
        return controller->Background()->GetTransform().GetSiblingIndex();
    }
    // An image that is still enabled counts as off once a hide is in progress, so a test need not
    // wait for the fade to end.
    bool BackgroundOn() const {
        const ui::BackgroundController* fader = controller->GetBackgroundController();
        return fader->BackgroundImage()->Enabled() && !fader->HideInProgress();
    }

    // Members are constructed in this order and destroyed in reverse: the capture covers the
    // world's whole life, and resources go before the world does.
    support::PlatformLog::Capture log;
    engine::World world;
    engine::Resources resources;
    // Not owned here; the component belongs to the object instantiated in the constructor.
    ui::WindowsController* controller = nullptr;
};

}  // namespace ui_test
