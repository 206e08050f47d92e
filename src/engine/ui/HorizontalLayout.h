#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UiComponent.h"

namespace engine {

// Places the active child rectangles of its object in a row, left to right in sibling order, each at
// its own size (sizeDelta; the layout pins every child's anchors to its parent's bottom-left corner),
// `spacing` apart, the row aligned inside the rectangle less the padding. It runs in every layout,
// before the children are laid out, so a child's anchored position reads the row's place from the
// first layout on. Units are canvas units.
class HorizontalLayout final : public UiComponent {
public:
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::TopLeft;

    template <class V>
    static void Fields(V& v) {
        v("spacing", &HorizontalLayout::spacing);
        v("paddingLeft", &HorizontalLayout::paddingLeft);
        v("paddingRight", &HorizontalLayout::paddingRight);
        v("paddingTop", &HorizontalLayout::paddingTop);
        v("paddingBottom", &HorizontalLayout::paddingBottom);
        v("childAlignment", &HorizontalLayout::childAlignment);
    }

    HorizontalLayout() : UiComponent(UiRole::Arranger) {}

    // Places the children of rect's object; rect's size is already laid out.
    void Arrange(UiRect& rect) const;
};

}  // namespace engine
