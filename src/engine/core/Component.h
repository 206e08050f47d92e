#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// Base of every behaviour hung on a scene object. Components are made only by
// SceneObject::AddComponent, which owns them; game code keeps Ref<T> to them, never raw owners.
//
// Hooks, in the order they can run:
// - OnCreate: once, when the component first finds its object active in hierarchy (at once when
//   it is added to an active object; after the whole tree is built inside a World::CreationBatch).
// - OnEnable / OnDisable: each time it becomes active-and-enabled or stops being so.
// - OnFirstFrame: once, in the first-frame step of the first frame that starts after it was enabled
//   (components enabled during that step get theirs in the same step), before its first Update.
// - Update: each frame, while active-and-enabled. AfterUpdate: after every frame's routines and
//   tweens. Leave either unoverridden and the component costs nothing per frame; an override must
//   not call the base version, which takes the component off that frame list.
// - OnDestroy: once, at its destruction, after OnDisable; only when OnCreate ran.
// Enter hooks run parent first, exit hooks children first.
class Component : public Tracked {
public:
    virtual ~Component();

    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    // OnEnable or OnDisable runs at once when the effective state changes. Routines keep running.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in hierarchy, and created.
    bool IsActiveAndEnabled() const { return _live; }
    // Destroy was called on it or on its object; it still works until the end of the frame.
    bool IsPendingDestroy() const;

    // The first component of this component's object that is a T, or null.
    template <class T>
    T* GetComponent() const;

    // Starts a routine hosted by this component: its first step runs inside this call. On an object
    // inactive in hierarchy nothing starts: an error goes to the platform log and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of any host; an empty or ended handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine this component hosts, at once.
    void StopAllRoutines();

protected:
    // Raises support::VerificationError unless called from SceneObject::AddComponent.
    Component();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void Update();
    virtual void AfterUpdate();
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* _object;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _pendingDestroy = false;
    bool _destroyHookRun = false;
    std::int32_t _updateSlot = -1;
    std::int32_t _afterUpdateSlot = -1;
    std::int32_t _routineCount = 0;
};

}  // namespace engine

// The component templates above need the whole object.
#include "engine/core/SceneObject.h"
