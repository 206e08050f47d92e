#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/CameraState.h"
#include "engine/camera/FollowBody.h"
#include "engine/camera/Lens.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A view the main camera can take: the CameraBrain shows the enabled virtual camera of highest
// priority (the most recently enabled on a tie) and blends to the next one when that changes. A
// virtual camera is enabled while its component is enabled on an object active in hierarchy.
//
// The brain moves every enabled virtual camera's own transform each frame (after the frame's
// updates, routines and tweens): with `follow` set, its position goes after the target's position
// plus body.followOffset, damped per axis by body.damping (see FollowBody); with `lookAt` set, it
// turns so that its forward points at that target's position plus `lookAtOffset` (world axes, world
// units: a point ahead of the target puts the target low in the view). Without either it keeps the
// pose it is given.
// Enabling it, or changing its follow target, makes its next move a jump straight to where it aims
// (no damping), so a camera re-enabled for a new target takes it up from scratch.
class VirtualCamera : public Component {
public:
    std::int32_t priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    glm::vec3 lookAtOffset{0, 0, 0};
    Lens lens;
    FollowBody body;

    template <class V>
    static void Fields(V& v) {
        v("priority", &VirtualCamera::priority);
        v("follow", &VirtualCamera::follow);
        v("lookAt", &VirtualCamera::lookAt);
        v("lookAtOffset", &VirtualCamera::lookAtOffset);
        v("lens", &VirtualCamera::lens);
        v("body", &VirtualCamera::body);
    }

    // The enabled virtual camera of highest priority, the most recently enabled on a tie; or null.
    static VirtualCamera* Highest();
    // Moves every enabled virtual camera for deltaTime seconds; each moves at most once a frame.
    static void UpdateAll(float deltaTime);

    // Its transform's pose and its lens.
    CameraState State() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(float deltaTime);

    bool _jump = true;
    HandleId _followed;
    std::uint64_t _movedInFrame = 0;
};

}  // namespace engine
