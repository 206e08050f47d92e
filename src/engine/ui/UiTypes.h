#pragma once

namespace engine {

// Registers the UI layer's components with the template layer, under their class names ("Canvas",
// "UiRect", "Image", "Button", ...). Takes effect at once; calling it again changes nothing. Call
// before the first template that uses them loads.
void RegisterUiTypes();

}  // namespace engine
