#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/InputGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Graphic;
class SceneObject;
class UiRect;

// The root of a screen-space UI: its object's rectangle covers the whole screen (World::GetScreen())
// in canvas units, designed at referenceResolution and scaled to the screen by CanvasScaleFactor with
// matchWidthOrHeight (0: match the width, 1: the height). A canvas object without a UiRect gets one
// when the canvas is created. Canvases draw in sortOrder (higher above, then in the order they were
// enabled) and the pointer hits the topmost first. A canvas below another canvas's object lays out
// its own subtree; the outer one stops there. Every enabled canvas is laid out at the end of every
// frame (FrameStage::EndOfFrame, headless too), so the next frame's code reads rectangles placed
// after this frame's changes; the pointer dispatch and the renderer lay out again before they read.
class Canvas final : public UiComponent {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    glm::vec2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    float matchWidthOrHeight = 0.5f;
    std::int32_t sortOrder = 0;

    template <class V>
    static void Fields(V& v) {
        v("referenceResolution", &Canvas::referenceResolution);
        v("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        v("sortOrder", &Canvas::sortOrder);
    }

    Canvas() : UiComponent(UiRole::Root) {}

    // Lays out the whole tree below the canvas, at once: every active rectangle's size and screen
    // place, the input groups' alpha and blocking, layout groups and button tints, and the draw list.
    // Objects without a UiRect, and everything below them, are outside the UI. Cost: one pass over
    // the active tree. The renderer calls it before drawing, the pointer dispatch before each event.
    void Layout();
    // Lays out every enabled canvas.
    static void LayoutAll();

    // Enabled canvases, in draw order: sortOrder ascending, then enable order. The list is valid until
    // a canvas is enabled or disabled.
    static const std::vector<Canvas*>& All();

    // Results of the latest layout: pixels per canvas unit, the canvas size in canvas units, and the
    // screen's safe area (pixels, top-left origin).
    float ScaleFactor() const { return _scaleFactor; }
    glm::vec2 Size() const;
    ScreenRect SafeArea() const { return _safeArea; }
    glm::vec2 ScreenSize() const { return _screenSize; }

    // The graphics of the latest layout, bottom first: parents before children, earlier siblings
    // before later ones. Empty when a graphic was disabled or destroyed since (call Layout first); the
    // pointers are valid until the tree changes.
    const std::vector<Graphic*>& DrawList() const;
    // Layouts run so far; results of a layout carry its count.
    std::uint64_t LayoutCount() const { return _layoutCount; }
    bool DrawListStale() const { return _drawListStale; }
    void MarkDrawListStale() { _drawListStale = true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Visit(SceneObject& object, UiRect& parent, InputGroup::State state);
    // Groups, graphics, tints and arrangers of one object, with `state` from above; answers the
    // state for its children.
    InputGroup::State Apply(std::size_t first, UiRect& rect, InputGroup::State state);

    float _scaleFactor = 1;
    glm::vec2 _screenSize{0, 0};
    ScreenRect _safeArea;
    std::vector<Graphic*> _drawList;
    std::vector<UiComponent*> _scratch;
    std::uint64_t _layoutCount = 0;
    bool _drawListStale = false;
};

}  // namespace engine
