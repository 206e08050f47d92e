#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas;

// Keeps its rectangle on the screen's safe area (World::GetScreen().SafeArea()): in every layout,
// before its rectangle is computed, its anchors are set to span the parent and its corner offsets so
// that the rectangle covers exactly the safe part of the screen. Windows' content goes below it so
// that nothing important sits under a notch or a system bar. Meant for rectangles whose ancestors
// up to the canvas are not scaled.
class SafeArea final : public UiComponent {
public:
    SafeArea() : UiComponent(UiRole::Placement) {}

    // Called by the layout walk with the parent's layout already done.
    void Place(UiRect& rect, const UiRect& parent, const Canvas& canvas) const;
};

}  // namespace engine
