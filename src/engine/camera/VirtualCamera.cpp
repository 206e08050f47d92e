/*
 * Keeps the enabled virtual cameras in a live list, moves them after their targets and picks the
 * one to show. Enabling or a new follow target sets a jump flag, which lasts until the next move
 * that has a follow target.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/LiveList.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"

namespace engine {

VirtualCamera* VirtualCamera::Highest() {
    // Entries run from the earliest enabled to the latest, so >= lets the latest win a tie.
    VirtualCamera* best = nullptr;
    for (const auto& entry : LiveList<VirtualCamera>::Entries())
        if (!best || entry.item->priority >= best->priority) best = entry.item;
    return best;
}

void VirtualCamera::UpdateAll(float deltaTime) {
    // Moving touches transforms only, never the list.
    for (const auto& entry : LiveList<VirtualCamera>::Entries()) entry.item->Move(deltaTime);
}

void VirtualCamera::OnEnable() {
    _jump = true;
    LiveList<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    LiveList<VirtualCamera>::Remove(*this);
}

CameraState VirtualCamera::State() const {
    return {GetTransform().Position(), GetTransform().Rotation(), lens};
}

void VirtualCamera::Move(float deltaTime) {
    const std::uint64_t frame = GetWorld().GetTime().FrameCount();
    // Keeps a second UpdateAll in the same frame from applying the damping twice.
    if (frame == _movedInFrame) return;
    _movedInFrame = frame;
    Transform& transform = GetTransform();
    if (const Transform* target = follow.Get()) {
        // Compares handles, so a switch of target is noticed here without the code that sets
        // follow having to report it.
        if (target->Handle() != _followed) _jump = true;
        _followed = target->Handle();
        const glm::vec3 aim = target->Position() + body.followOffset;
        glm::vec3 position = aim;
        if (!_jump) {
            position = transform.Position();
            for (int axis = 0; axis < 3; ++axis)
                position[axis] += (aim[axis] - position[axis]) * DampedShare(body.damping[axis], deltaTime);
        }
        transform.SetPosition(position);
        _jump = false;
    }
    // Runs after the follow step so that it aims from the new position; without a resulting
    // rotation the old one stays.
    if (const Transform* target = lookAt.Get())
        if (const auto rotation = LookRotation(target->Position() + lookAtOffset - transform.Position()))
            transform.SetRotation(*rotation);
}

}  // namespace engine
