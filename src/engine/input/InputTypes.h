#pragma once

namespace engine {

// Registers the input layer's components with the template layer: Joystick as "Joystick". Takes
// effect at once; calling it again changes nothing.
void RegisterInputTypes();

}  // namespace engine
