#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// One pointer's event as the UI hands it to handlers. Positions are screen pixels from the top-left
// corner, y down (UiRect::ScreenToLocal turns them into a rectangle's frame).
struct PointerEventData {
    // The finger or mouse button the event belongs to.
    std::int32_t pointerId = 0;
    glm::vec2 position{0, 0};
    // Where this pointer went down.
    glm::vec2 pressPosition{0, 0};
    // Movement since this pointer's previous event.
    glm::vec2 delta{0, 0};
    // The graphic's object the pointer was over when it went down, and the one it is over now (as
    // hit-tested for this event; moves are not hit-tested and keep the previous one).
    Ref<SceneObject> pressObject;
    Ref<SceneObject> currentObject;
};

// Interfaces UI components implement to hear the pointer. The dispatch (PointerDispatcher) hit-tests
// the topmost graphic under the pointer and, for each kind of event, looks from that graphic's object
// up through its ancestors for the nearest object with an active and enabled component that handles
// it; every such component of that object hears the event, in component order.

// A pointer went down over the object.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// The pointer that went down over the object went up, wherever it is now.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// A pointer went down and then up over the same handling object.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// The pointer that went down over the object moved, wherever it is now.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace engine
