#pragma once

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class SceneObject;

// Turns pointer downs, moves and ups into the UI's pointer notifications (PointerEvents.h), each
// pointer on its own, so several fingers work at once. Down and Up lay out every canvas first and
// hit-test the topmost graphic; Move only drags. Rules:
// - Down: the nearest down handler from the hit object up hears OnPointerDown; the nearest click
//   and drag handlers are remembered for this pointer.
// - Move: the remembered drag handler hears OnDrag.
// - Up: the down handler hears OnPointerUp wherever the pointer is; then, when the nearest click
//   handler above the graphic now under the pointer is the one remembered at the down, it hears
//   OnPointerClick. So a click needs a down and an up over the same target.
// Handlers destroyed or deactivated in between hear nothing more. Main thread only; positions are
// screen pixels from the top-left corner.
class PointerDispatcher {
public:
    void Down(std::int32_t pointerId, glm::vec2 position);
    // A move of a pointer that is not down does nothing.
    void Move(std::int32_t pointerId, glm::vec2 position);
    // An up of a pointer that is not down does nothing.
    void Up(std::int32_t pointerId, glm::vec2 position);
    // Forgets every pointer that is down, telling nobody: for a lost window focus or a new world.
    void Clear() { _presses.clear(); }

    bool IsDown(std::int32_t pointerId) const { return _presses.contains(pointerId); }

private:
    struct Press {
        PointerEventData data;
        Ref<SceneObject> downTarget, clickTarget, dragTarget;
    };
    std::map<std::int32_t, Press> _presses;
};

}  // namespace engine
