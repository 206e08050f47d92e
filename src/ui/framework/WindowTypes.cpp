#include "ui/framework/WindowTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/ui/UiTypes.h"
#include "ui/framework/WindowKinds.h"
#include "ui/framework/WindowSet.h"
#include "ui/framework/WindowsController.h"
#include "ui/widgets/BackgroundController.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/ClickHandlerMediator.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/MenuWindow.h"

namespace ui {

void RegisterWindowTypes() {
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    engine::RegisterAnimTypes();
    using engine::ComponentTypes;
    ComponentTypes::Register<WindowsController>("WindowsController");
    ComponentTypes::Register<BackgroundController>("BackgroundController");
    ComponentTypes::Register<ClickHandlerMediator>("ClickHandlerMediator");
    ComponentTypes::Register<CheckBox>("CheckBox");
    WindowKinds::Register<MenuWindow>("MenuWindow");
    WindowKinds::Register<GDPRWindow>("GDPRWindow");
    WindowKinds::Register<ConfirmationWindow>("ConfirmationWindow");
    engine::RegisterSettingsAsset<WindowSet>("WindowSet");
}

}  // namespace ui
