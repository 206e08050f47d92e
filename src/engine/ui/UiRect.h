#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas;

enum class Axis : std::uint8_t { Horizontal, Vertical };

// A rectangle of the UI, placed inside its parent's rectangle. Units are canvas units (the
// canvas's reference resolution, see Canvas), y grows upwards, and every value is relative to the
// parent's rectangle:
// - the anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; equal anchors pin a
//   point, different ones stretch the rectangle with the parent;
// - sizeDelta is the size on top of the anchored span (the whole size when the anchors meet);
// - the pivot (fractions of the rectangle itself) is the point that sits at the anchored position
//   and about which the scale applies;
// - the anchored position is the object's local position: x and y from the anchors' reference point
//   (lerp of the anchors by the pivot), z the depth handed to the renderer. So tweens of the local
//   position and scale move and scale the rectangle.
// The local rotation is ignored by the UI. Sibling order is the transform's: later siblings are drawn
// above earlier ones and hit first. Computed values (size, screen rectangle) come from the latest
// Canvas::Layout and change only with the next one.
class UiRect final : public UiComponent {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};

    template <class V>
    static void Fields(V& v) {
        v("anchorMin", &UiRect::anchorMin);
        v("anchorMax", &UiRect::anchorMax);
        v("pivot", &UiRect::pivot);
        v("sizeDelta", &UiRect::sizeDelta);
    }

    UiRect() : UiComponent(UiRole::Rect) {}

    // The object's local position; setting it takes effect at the next layout.
    glm::vec3 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec3 position);
    void SetAnchoredPosition(glm::vec2 position);

    // The corners' offsets from their anchors: lower-left corner from anchorMin, upper-right from
    // anchorMax. Setting one keeps the other corner, the anchors and the pivot.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Sets the size along one axis, keeping the anchors and the pivot's place: sizeDelta becomes size
    // minus the anchored span of the parent's latest laid-out size (none before the first layout).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Results of the latest layout. Size in this rectangle's own units (canvas units before the
    // scales of this node and its ancestors).
    glm::vec2 Size() const { return _size; }
    // The rectangle on the screen, in pixels (top-left origin), scales included.
    ScreenRect GetScreenRect() const;
    // Pixels per own unit along each axis (the canvas scale times every local scale up to the
    // canvas); negative where a scale mirrors.
    glm::vec2 ScreenScale() const { return _frameScale; }
    // The accumulated depth: the z of the anchored positions from the canvas down to this node.
    float Depth() const { return _depth; }
    // A screen point (pixels, top-left origin) in this rectangle's own frame: canvas units from the
    // pivot, y up. The rectangle spans [-Size() * pivot, Size() * (1 - pivot)] in that frame.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    // The inverse of ScreenToLocal.
    glm::vec2 LocalToScreen(glm::vec2 localPoint) const;
    // Whether the latest layout of some canvas reached this rectangle (active, under a canvas).
    bool IsLaidOut() const;
    // The canvas of the latest layout that reached it, or null.
    Canvas* GetCanvas() const { return IsLaidOut() ? _canvas.Get() : nullptr; }

private:
    friend class Canvas;

    // Set by the layout walk: the pivot's place on the screen (pixels, y up from the bottom edge),
    // pixels per own unit, own size, depth, the parent's size, the screen height for flipping y.
    glm::vec2 _frameOrigin{0, 0};
    glm::vec2 _frameScale{1, 1};
    glm::vec2 _size{0, 0};
    glm::vec2 _parentSize{0, 0};
    float _depth = 0;
    float _screenHeight = 0;
    Ref<Canvas> _canvas;
    std::uint64_t _layoutStamp = 0;
};

}  // namespace engine
