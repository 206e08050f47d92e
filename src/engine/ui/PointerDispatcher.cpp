/*
 * Follows each pointer from press to release and calls the handler components it concerns. Down
 * hit-tests and stores a Press with the handler objects found from the hit upwards; Move and Up
 * work from that record, so a drag or release reaches its target wherever the pointer has gone.
 * Notifications get copies of the Press, because handlers may change the map.
 */
#include "engine/ui/PointerDispatcher.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"

namespace engine {
namespace {

// The nearest object from `from` up whose components include an active and enabled H.
template <class H>
SceneObject* NearestHandler(SceneObject* from) {
    // A null start, which is what a miss gives, skips the loop and answers null.
    for (Transform* node = from ? &from->GetTransform() : nullptr; node; node = node->Parent()) {
        SceneObject& object = node->GetSceneObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<H*>(&component)) return &object;
        }
    }
    return nullptr;
}

// Calls every active and enabled H of the object, over a snapshot so that a handler may change the
// object's components.
template <class H>
void Notify(const Ref<SceneObject>& target, const PointerEventData& data,
            void (H::*method)(const PointerEventData&)) {
    SceneObject* object = target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (dynamic_cast<H*>(&object->GetComponentAt(i))) handlers.emplace_back(&object->GetComponentAt(i));
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.Get();
        // Checked again just before the call, since an earlier handler in this loop may have
        // destroyed or disabled this one.
        if (component && component->IsActiveAndEnabled()) (dynamic_cast<H*>(component)->*method)(data);
    }
}

SceneObject* HitObject(glm::vec2 position) {
    // The hit test reads the results of the latest layout, so changes made since then have to be
    // laid out first.
    Canvas::LayoutAll();
    Graphic* hit = RaycastUi(position);
    return hit ? &hit->GetSceneObject() : nullptr;
}

}  // namespace

void PointerDispatcher::Down(std::int32_t pointerId, glm::vec2 position) {
    SceneObject* hit = HitObject(position);
    // A second Down without an Up replaces the whole record, and the earlier press gets no
    // OnPointerUp.
    Press& press = _presses[pointerId] = {};
    press.data.pointerId = pointerId;
    press.data.position = press.data.pressPosition = position;
    press.data.pressObject = press.data.currentObject = Ref<SceneObject>(hit);
    press.downTarget = NearestHandler<IPointerDownHandler>(hit);
    press.clickTarget = NearestHandler<IPointerClickHandler>(hit);
    press.dragTarget = NearestHandler<IDragHandler>(hit);
    // A copy: a handler may press or release pointers, which changes the map.
    const Press copy = press;
    Notify<IPointerDownHandler>(copy.downTarget, copy.data, &IPointerDownHandler::OnPointerDown);
}

void PointerDispatcher::Move(std::int32_t pointerId, glm::vec2 position) {
    const auto found = _presses.find(pointerId);
    if (found == _presses.end()) return;
    Press& press = found->second;
    // Taken before position is overwritten: from x 100 to x 110 the delta is 10, counted from the
    // previous event and not from the press.
    press.data.delta = position - press.data.position;
    press.data.position = position;
    const Press copy = press;
    Notify<IDragHandler>(copy.dragTarget, copy.data, &IDragHandler::OnDrag);
}

void PointerDispatcher::Up(std::int32_t pointerId, glm::vec2 position) {
    const auto found = _presses.find(pointerId);
    if (found == _presses.end()) return;
    Press press = found->second;
    // Erased before any handler runs, so IsDown is already false in OnPointerUp and a handler may
    // start a new press with the same id.
    _presses.erase(found);
    SceneObject* hit = HitObject(position);
    press.data.delta = position - press.data.position;
    press.data.position = position;
    press.data.currentObject = Ref<SceneObject>(hit);
    Notify<IPointerUpHandler>(press.downTarget, press.data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickTarget = press.clickTarget.Get();
    // Handler objects are compared, not hit graphics, so pressing a button's label and releasing
    // on its background still clicks.
    if (clickTarget && NearestHandler<IPointerClickHandler>(hit) == clickTarget)
        Notify<IPointerClickHandler>(press.clickTarget, press.data, &IPointerClickHandler::OnPointerClick);
}

}  // namespace engine
