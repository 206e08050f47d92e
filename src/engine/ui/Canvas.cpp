/*
 * Keeps a sorted list of the enabled canvases and, at the end of the frame of the world that
 * registered it, lays each one out from its root rectangle down. Layout sets the root from the
 * screen size, then Visit walks the active children depth first, deriving each rectangle from its
 * parent's finished one. Apply hands group state to the components of one object and appends its
 * graphics to the draw list, so parents draw before their children. The walk shares one scratch
 * vector as a stack: each object uses the part above its own start index and cuts it back before
 * its children are visited.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Holds plain pointers, so a canvas must leave in OnDisable before it is freed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The world whose end of frame lays the canvases out.
World* layoutWorld = nullptr;

// Canvases leave the list when disabled, which every world's end does; this only guards against a
// world that ended without running its exit hooks.
const std::uint64_t RESET_TOKEN = StaticState::Register([] {
    EnabledCanvases().clear();
    // A later world could be created at the same address; without this, OnEnable would take it for
    // the old one and add no callback.
    layoutWorld = nullptr;
});

const std::vector<Graphic*> NO_GRAPHICS;

}  // namespace

void Canvas::OnCreate() {
    if (!GetRect()) GetSceneObject().AddComponent<UiRect>();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    World& world = GetWorld();
    // The first canvas enabled in a world adds the one callback that serves all its canvases.
    if (layoutWorld != &world) {
        layoutWorld = &world;
        world.AddStageCallback(FrameStage::EndOfFrame, [](World& stepping) {
            // A callback left on another world finds a different layoutWorld and does nothing.
            if (layoutWorld == &stepping) LayoutAll();
        });
    }
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    (void)RESET_TOKEN;
    // Sorting the list itself keeps the enable order among equal sort orders: a stable sort keeps it
    // and a newly enabled canvas joins at the end. The check first spares the stable sort's buffer on
    // every call (each hit test asks) when nothing changed.
    std::vector<Canvas*>& canvases = EnabledCanvases();
    // Strictly less, so canvases with equal sort orders count as already sorted.
    const auto below = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    if (!std::is_sorted(canvases.begin(), canvases.end(), below))
        std::stable_sort(canvases.begin(), canvases.end(), below);
    return canvases;
}

void Canvas::LayoutAll() {
    // By index: a layout enables or disables no canvas, but nothing here relies on that.
    const std::vector<Canvas*>& canvases = All();
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Layout();
}

glm::vec2 Canvas::Size() const {
    return _screenSize / _scaleFactor;
}

const std::vector<Graphic*>& Canvas::DrawList() const {
    // The shared empty list has static lifetime, so the returned reference stays valid; the stale
    // list itself may hold graphics that should not be followed until Layout rebuilds it.
    return _drawListStale ? NO_GRAPHICS : _drawList;
}

void Canvas::Layout() {
    UiRect* root = GetRect();
    if (!root) return;
    // Rectangles and graphics reached by this pass are stamped with this count; the ones it skips
    // keep an older stamp.
    ++_layoutCount;
    _drawList.clear();
    _drawListStale = false;
    const Screen& screen = GetWorld().GetScreen();
    _screenSize = {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    _scaleFactor = CanvasScaleFactor(_screenSize, referenceResolution, matchWidthOrHeight);
    const SafeAreaInsets& insets = screen.SafeArea();
    // Left, top, width and height in pixels: a 1080 wide screen with insets 40 and 60 gives left
    // 40 and width 980.
    _safeArea = {static_cast<float>(insets.left), static_cast<float>(insets.top),
                 _screenSize.x - static_cast<float>(insets.left + insets.right),
                 _screenSize.y - static_cast<float>(insets.top + insets.bottom)};

    // Sizes are in canvas units while frame origins are in pixels, with _frameScale between them:
    // 1920 pixels at a factor of 2 make 960 units.
    root->_size = _screenSize / _scaleFactor;
    root->_parentSize = root->_size;
    root->_frameScale = {_scaleFactor, _scaleFactor};
    root->_frameOrigin = root->pivot * _screenSize;
    root->_depth = 0;
    root->_screenHeight = _screenSize.y;
    root->_canvas = Ref<Canvas>(this);
    root->_layoutStamp = _layoutCount;

    SceneObject& object = GetSceneObject();
    const std::size_t first = _scratch.size();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* ui = dynamic_cast<UiComponent*>(&object.GetComponentAt(i));
        // The root rectangle was filled in above, so it is left out here. A Placement does get in,
        // but Apply passes over it.
        if (ui && ui->IsActiveAndEnabled() && ui->Role() != UiRole::Rect && ui->Role() != UiRole::Root)
            _scratch.push_back(ui);
    }
    const InputGroup::State state = Apply(first, *root, {});
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.GetChild(i).GetSceneObject();
        if (child.ActiveInHierarchy()) Visit(child, *root, state);
    }
}

void Canvas::Visit(SceneObject& object, UiRect& parent, InputGroup::State state) {
    UiRect* rect = nullptr;
    const std::size_t first = _scratch.size();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* ui = dynamic_cast<UiComponent*>(&object.GetComponentAt(i));
        if (!ui) continue;
        // Tested even on a disabled component: a nested root cuts its whole subtree out of this
        // walk, and what was collected so far is dropped.
        if (ui->Role() == UiRole::Root) {
            _scratch.resize(first);
            return;
        }
        if (ui->Role() == UiRole::Rect) {
            rect = static_cast<UiRect*>(ui);
        } else if (ui->IsActiveAndEnabled()) {
            _scratch.push_back(ui);
        }
    }
    // Without a rectangle there is no frame to give the children, so they are skipped too.
    if (!rect) {
        _scratch.resize(first);
        return;
    }
    // Runs before the anchors and position are read, so that what Place changes there counts in
    // this same pass.
    for (std::size_t i = first; i < _scratch.size(); ++i)
        if (_scratch[i]->Role() == UiRole::Placement)
            static_cast<engine::SafeArea*>(_scratch[i])->Place(*rect, parent, *this);

    const glm::vec3 anchored = object.GetTransform().LocalPosition();
    const glm::vec2 parentMin = -parent._size * parent.pivot;
    const glm::vec2 anchorLow = parentMin + parent._size * rect->anchorMin;
    const glm::vec2 anchorHigh = parentMin + parent._size * rect->anchorMax;
    // With a parent 200 wide and pivot 0.5, anchors 0 and 1 lie at -100 and 100; a sizeDelta of
    // -20 then gives a width of 180.
    rect->_size = anchorHigh - anchorLow + rect->sizeDelta;
    const glm::vec2 place = anchorLow + (anchorHigh - anchorLow) * rect->pivot + glm::vec2(anchored);
    rect->_parentSize = parent._size;
    rect->_frameOrigin = parent._frameOrigin + parent._frameScale * place;
    // The object's own scale affects its content and children, not its own origin, which uses the
    // parent's scale.
    rect->_frameScale = parent._frameScale * glm::vec2(object.GetTransform().LocalScale());
    rect->_depth = parent._depth + anchored.z;
    rect->_screenHeight = _screenSize.y;
    rect->_canvas = Ref<Canvas>(this);
    rect->_layoutStamp = _layoutCount;

    const InputGroup::State inner = Apply(first, *rect, state);
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.GetChild(i).GetSceneObject();
        if (child.ActiveInHierarchy()) Visit(child, *rect, inner);
    }
}

InputGroup::State Canvas::Apply(std::size_t first, UiRect& rect, InputGroup::State state) {
    // Groups go first, so a graphic or button listed before a group on the same object still gets
    // that group's state. The state is passed by value, so siblings are unaffected.
    for (std::size_t i = first; i < _scratch.size(); ++i)
        if (_scratch[i]->Role() == UiRole::Group) state = static_cast<InputGroup*>(_scratch[i])->Apply(state);
    for (std::size_t i = first; i < _scratch.size(); ++i) {
        UiComponent* ui = _scratch[i];
        // The casts rely on the role alone, so a component's role must match its class.
        switch (ui->Role()) {
            case UiRole::Graphic: {
                auto* graphic = static_cast<Graphic*>(ui);
                graphic->_drawOrder = static_cast<std::int32_t>(_drawList.size());
                graphic->_groupAlpha = state.alpha;
                graphic->_blockedByGroup = !state.blocksPointerInput;
                graphic->_layoutStamp = _layoutCount;
                graphic->_canvas = Ref<Canvas>(this);
                _drawList.push_back(graphic);
                break;
            }
            case UiRole::Tint:
                static_cast<Button*>(ui)->RefreshTint(state.interactable);
                break;
            case UiRole::Arranger:
                // Comes before the caller visits the children, so they are laid out with whatever
                // the arranger set on them.
                static_cast<HorizontalLayout*>(ui)->Arrange(rect);
                break;
            default:
                break;
        }
    }
    _scratch.resize(first);
    return state;
}

}  // namespace engine
