#pragma once
// Where a window's parts stand on the screen, for tests that touch or measure them.
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/Window.h"

namespace ui::testing {

// The screen rectangle of the object at `path` under `window`, in pixels from the top left (as the
// last layout placed it).
inline engine::ScreenRect RectOf(const ui::Window& window, const char* path) {
    return window.GetTransform().Find(path)->GetSceneObject().GetComponent<engine::UiRect>()->GetScreenRect();
}

}  // namespace ui::testing
