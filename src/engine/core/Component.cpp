#include "engine/core/Component.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace engine {

Component::Component() : _object(SceneObject::_constructing) {
    // Tested before building a message: this runs for every component made.
    if (!_object) throw support::VerificationError("Components are made only by SceneObject::AddComponent");
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

World& Component::GetWorld() const {
    return _object->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GetWorld().RefreshComponent(*this);
}

bool Component::IsPendingDestroy() const {
    return _pendingDestroy || _object->IsPendingDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->ActiveInHierarchy()) {
        support::PlatformLog::Error(
            fmt::format("Routine not started: object '{}' is inactive in hierarchy", _object->Name()));
        return {};
    }
    return GetWorld()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    GetWorld()._routines.StopAll(*this);
}

// Reached only by components that do not override the hook: they leave the frame list for good.
void Component::Update() {
    GetWorld()._updates.Remove(*this);
}
void Component::AfterUpdate() {
    GetWorld()._afterUpdates.Remove(*this);
}

}  // namespace engine
