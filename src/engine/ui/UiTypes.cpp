/*
 * Ties the name a template uses for each UI component to the C++ class behind it, through the
 * shared ComponentTypes table. The strings are what templates spell, so a class can be renamed
 * here only if its string stays the same or the templates change with it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterUiTypes() {
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<UiRect>("UiRect");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<InputGroup>("InputGroup");
    ComponentTypes::Register<HorizontalLayout>("HorizontalLayout");
    ComponentTypes::Register<SafeArea>("SafeArea");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<Slider>("Slider");
}

}  // namespace engine
