#pragma once

namespace ui {

// Registers the window framework's, the widgets' and every window's component types with the
// template layer under their class names ("WindowsController", "GameWindowFlow", "StartWindow",
// "CheckBox", ...) and
// the settings asset "WindowSet", after the engine layers they build on (UI, input, animation).
// Calling it again changes nothing.
void RegisterWindowTypes();

}  // namespace ui
