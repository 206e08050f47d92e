#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/reflect/Color.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas;

// Base of what the UI draws (images, text): a colour, whether the pointer can hit it, and what the
// latest Canvas::Layout found for it (its place in the draw order, the alpha of the input groups
// above it, whether a group blocks pointer input to it). Drawing is the renderer's job: it reads
// these values and the rectangle (GetRect()) and draws in DrawOrder.
class Graphic : public UiComponent {
public:
    Color color;
    // Whether pointer hit-testing considers it; a graphic that is not a target never takes a hit,
    // and hits pass through it to what lies below.
    bool raycastTarget = true;

    template <class V>
    static void Fields(V& v) {
        v("color", &Graphic::color);
        v("raycastTarget", &Graphic::raycastTarget);
    }

    // How a tint meets `color`: Multiply keeps the hue (normal and pressed buttons); Grey first
    // turns `color` into its own luminance, so that a disabled orange and a disabled blue button
    // both read grey and keep their light and dark parts apart.
    enum class TintMode : std::uint8_t { Multiply, Grey };

    // A colour multiplied into `color` by a button that targets or holds this graphic (white:
    // none), in the mode given. Takes effect at once.
    Color Tint() const { return _tint; }
    void SetTint(Color tint, TintMode mode = TintMode::Multiply) {
        _tint = tint;
        _tintMode = mode;
    }

    // The colour to draw with: color (or its grey, see TintMode) times tint, channel by channel,
    // its alpha also times the alpha of every input group above (as of the latest layout). A
    // sprite's own pixels are multiplied by it as they are.
    Color DrawColor() const;
    float GroupAlpha() const { return _groupAlpha; }
    // Index in its canvas's draw list of the latest layout (0 is drawn first, at the bottom); -1
    // when the latest layout did not reach it.
    std::int32_t DrawOrder() const;
    // An input group above it turned pointer input off (as of the latest layout).
    bool BlockedByGroup() const { return _blockedByGroup; }
    // Can take a pointer hit now: a target, active and enabled, reached by the latest layout and
    // not blocked by a group.
    bool AcceptsPointer() const;

protected:
    Graphic() : UiComponent(UiRole::Graphic) {}
    // Drops its canvas's draw list, which holds this graphic, until the next layout.
    void OnDisable() override;

private:
    friend class Canvas;

    Color _tint;
    TintMode _tintMode = TintMode::Multiply;
    float _groupAlpha = 1;
    bool _blockedByGroup = false;
    std::int32_t _drawOrder = -1;
    std::uint64_t _layoutStamp = 0;
    Ref<Canvas> _canvas;
};

}  // namespace engine
