/*
 * Fills the type registries that templates and settings assets are resolved through. The engine
 * layers come first, then plain components, then windows, and last the asset type that lists
 * window templates. This has to run before the first template using these types is loaded, and a
 * new component or window type needs its own line here.
 */
#include "ui/framework/WindowTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/ui/UiTypes.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/framework/WindowKinds.h"
#include "ui/framework/WindowSet.h"
#include "ui/framework/WindowsController.h"
#include "ui/slider/CustomSlider.h"
#include "ui/slider/SliderControl.h"
#include "ui/slider/SliderControlWindow.h"
#include "ui/slider/SliderHandle.h"
#include "ui/slider/SliderItem.h"
#include "ui/widgets/BackgroundController.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/ClickHandlerMediator.h"
#include "ui/widgets/PressScale.h"
#include "ui/widgets/SharkHint.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/LoadWindow.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/MenuWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/QuitWindow.h"
#include "ui/windows/RaftWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/TutorialWindow.h"
#include "ui/windows/WinWindow.h"

namespace ui {

void RegisterWindowTypes() {
    // The window and widget types build on these three layers, so their types are registered
    // first.
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    engine::RegisterAnimTypes();
    using engine::ComponentTypes;
    // The string is the name a template uses for the type and is independent of the C++ class
    // name, so renaming a class must leave it alone or the templates must change too.
    ComponentTypes::Register<WindowsController>("WindowsController");
    ComponentTypes::Register<GameWindowFlow>("GameWindowFlow");
    ComponentTypes::Register<BackgroundController>("BackgroundController");
    ComponentTypes::Register<ClickHandlerMediator>("ClickHandlerMediator");
    ComponentTypes::Register<CheckBox>("CheckBox");
    ComponentTypes::Register<PressScale>("PressScale");
    ComponentTypes::Register<SharkHint>("SharkHint");
    ComponentTypes::Register<SliderControl>("SliderControl");
    ComponentTypes::Register<SliderItem>("SliderItem");
    ComponentTypes::Register<SliderHandle>("SliderHandle");
    ComponentTypes::Register<CustomSlider>("CustomSlider");
    // Windows go through WindowKinds, which registers the component type and also records the type
    // for WindowKinds::IsA. With ComponentTypes::Register alone, IsA would answer false:
    // CreateWindowFromTemplate<StartWindow> would pass over a template with a StartWindow at its
    // root, and GetOrCreateWindow would log a failure and return null.
    WindowKinds::Register<SliderControlWindow>("SliderControlWindow");
    WindowKinds::Register<LoadWindow>("LoadWindow");
    WindowKinds::Register<StartWindow>("StartWindow");
    WindowKinds::Register<PlayWindow>("PlayWindow");
    WindowKinds::Register<RaftWindow>("RaftWindow");
    WindowKinds::Register<TutorialWindow>("TutorialWindow");
    WindowKinds::Register<WinWindow>("WinWindow");
    WindowKinds::Register<LoseWindow>("LoseWindow");
    WindowKinds::Register<MenuWindow>("MenuWindow");
    WindowKinds::Register<GDPRWindow>("GDPRWindow");
    WindowKinds::Register<ConfirmationWindow>("ConfirmationWindow");
    WindowKinds::Register<QuitWindow>("QuitWindow");
    // Lets an asset whose "type" is "WindowSet" be read into the struct through its Fields.
    engine::RegisterSettingsAsset<WindowSet>("WindowSet");
}

}  // namespace ui
