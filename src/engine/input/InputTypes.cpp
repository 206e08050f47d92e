/*
 * Ties the Joystick class to the name "Joystick" in ComponentTypes, through its one function.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/Joystick.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterInputTypes() {
    ComponentTypes::Register<Joystick>("Joystick");
}

}  // namespace engine
