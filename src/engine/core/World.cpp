/*
 * Owns the scene objects and drives their components through creation, activation, frames and
 * destruction. Changes to the tree end in RefreshComponent, which compares what a component should
 * be with what it is and runs the hooks that close the gap. Step runs a frame in fixed order, from
 * input and first-frame hooks through updates, routines and rendering to destruction and the
 * compacting of lists. Hooks may create, disable or destroy objects at almost any point, so walks
 * use snapshots of weak references, and state flags are set before the hook they stand for.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/StaticState.h"
#include "support/log/Error.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"
#include "support/pool/Pools.h"
#include "support/random/Random.h"

namespace engine {

namespace {
void ResetProcessState(std::int32_t seed) {
    support::Random::Seed(seed);
    support::Log::Reset();
    support::ResetPools();
    // Registered resets run last, so they find the random generator seeded and the log and pools
    // already reset.
    StaticState::ResetAll();
}

// Lists an object's components before those of its children, so reading the result backwards
// visits children first.
void CollectPreOrder(Transform& node, std::vector<Ref<Component>>& out) {
    SceneObject& object = node.GetSceneObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) out.emplace_back(&object.GetComponentAt(i));
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectPreOrder(node.GetChild(i), out);
}

// Destroys what a queue holds now. When a hook raises, what was not reached yet goes back to the
// queue, so that it is still destroyed at the end of a later frame.
template <class T, class Destroy>
void DrainQueue(std::vector<Ref<T>>& queue, Destroy destroy) {
    std::vector<Ref<T>> taken;
    // Whatever the hooks queue meanwhile lands in the emptied queue and not in the vector being
    // walked.
    taken.swap(queue);
    std::size_t next = 0;
    try {
        for (; next < taken.size(); ++next)
            if (T* target = taken[next].Get()) destroy(*target);
    } catch (...) {
        // The entry that raised is left out: if index 1 of 4 fails, 2 and 3 go back, ahead of
        // anything queued in the meantime.
        queue.insert(queue.begin(), taken.begin() + static_cast<std::ptrdiff_t>(next) + 1, taken.end());
        throw;
    }
}
}  // namespace

// Hooks can open further walks from inside a walk, so each depth has its own reused buffer.
class SnapshotScope {
public:
    explicit SnapshotScope(World& world) : _world(world), _snapshot(world.AcquireSnapshot()) {}
    ~SnapshotScope() { _world.ReleaseSnapshot(); }
    std::vector<Ref<Component>>& Get() { return _snapshot; }

private:
    World& _world;
    // Stays valid while deeper scopes add buffers, because the world holds each buffer through its
    // own pointer.
    std::vector<Ref<Component>>& _snapshot;
};

World::World(WorldOptions options)
    : _headless(options.headless),
      _updates(&Component::_updateSlot),
      _afterUpdates(&Component::_afterUpdateSlot),
      _routines(_time),
      _scenes(*this) {
    // Raised before _current is written. A constructor that throws runs no destructor, so the
    // existing world stays current.
    if (_current) throw support::VerificationError("A World already exists; end it before making another");
    // Set ahead of the resets, so a reset that asks for the current world gets this one; the
    // destructor clears it first, so its resets find none.
    _current = this;
    ResetProcessState(options.seed);
}

World::~World() {
    // Looks at the list afresh each round, since destroy hooks may add or remove roots. A failing
    // hook is logged and the loop goes on, because an exception leaving a destructor would end the
    // program.
    while (!_roots.empty()) {
        try {
            DestroyObjectNow(_roots.back()->GetSceneObject());
        } catch (const std::exception& error) {
            support::PlatformLog::Error(
                fmt::format("A destroy hook failed while the world ended: {}", error.what()));
        } catch (...) {
            support::PlatformLog::Error("A destroy hook failed while the world ended (not a std::exception)");
        }
    }
    _routines.StopEverything();
    _current = nullptr;
    ResetProcessState(WorldOptions::DEFAULT_SEED);
}

World& World::Current() {
    if (!_current) throw support::VerificationError("No World exists now");
    return *_current;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->GetSceneObject()._dying) {
        support::PlatformLog::Error(fmt::format("Object '{}' made a root: its parent '{}' is being destroyed",
                                                name, parent->GetSceneObject().Name()));
        parent = nullptr;
    }
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& object = *owned;
    // The index must match the slot in _objects, as FreeObject uses it to release the object.
    object._worldIndex = static_cast<std::int32_t>(_objects.size());
    _objects.push_back(std::move(owned));
    ++_objectCount;

    // Names the owner while its Transform is being constructed, then puts the previous value back,
    // so that a creation nested inside another one does not disturb the outer one.
    SceneObject* const outer = SceneObject::_constructing;
    SceneObject::_constructing = &object;
    auto transform = std::make_unique<Transform>();
    SceneObject::_constructing = outer;
    object._transform = transform.get();
    object._components.push_back(std::move(transform));

    if (parent) {
        object._transform->Attach(parent, parent->ChildCount());
        object._scene = parent->GetSceneObject()._scene;
        object._activeInHierarchy = parent->GetSceneObject()._activeInHierarchy;
    } else {
        object._transform->Attach(nullptr, _roots.size());
        object._scene = _scenes.SceneForNewRoots();
    }
    // Inside a batch even the Transform's hooks wait; CloseBatch picks them up together with
    // components added later.
    if (_batchDepth > 0) {
        object._inBatch = true;
        _batchObjects.emplace_back(&object);
    } else {
        RefreshComponent(*object._transform);
    }
    return object;
}

void World::OnComponentAdded(Component& component) {
    // CloseBatch collects the components of a batch object from the object itself, so queuing this
    // one would list it twice. Only a component added to an older object during a batch needs its
    // own entry.
    if (component._object->_inBatch) return;
    if (_batchDepth > 0) {
        _batchComponents.emplace_back(&component);
        return;
    }
    RefreshComponent(component);
}

// Brings one component in line with its object's state and can be called at any time: when nothing
// has changed, no hook runs. An inactive object's component gets no OnCreate until the object
// first becomes active.
void World::RefreshComponent(Component& component) {
    SceneObject& object = *component._object;
    if (object._inBatch) return;
    // Any hook below may destroy the component and its object, so both are touched again only
    // after this reference is tested.
    const Ref<Component> alive(&component);
    if (object._activeInHierarchy && !object._dying && !component._created) {
        component._created = true;
        component.OnCreate();
        if (!alive) return;
    }
    // Worked out after OnCreate, which may itself have disabled the component or deactivated its
    // object.
    const bool wanted = object._activeInHierarchy && component._enabled && component._created &&
                        !object._dying && !component._destroyHookRun;
    if (wanted && !component._live) {
        component._live = true;
        component.OnEnable();
        // OnEnable may have switched the component off again, in which case it is not queued.
        // Quick toggling can queue it twice; RunFirstFrameHooks skips the second entry through
        // _started.
        if (alive && component._live && !component._started) {
            // The transform has no per-frame hooks; every other component waits for its first frame.
            if (&component == object._transform)
                component._started = true;
            else
                _firstFramePending.push_back(alive);
        }
    } else if (!wanted && component._live) {
        component._live = false;
        component.OnDisable();
    }
    // Depends on the object and not on _enabled: disabling just the component leaves its routines
    // running, while deactivating the object stops them.
    if (alive && !object._activeInHierarchy && component._routineCount > 0) _routines.StopAll(component);
}

void World::UpdateActiveInHierarchy(Transform& root) {
    SceneObject& object = root.GetSceneObject();
    const Transform* parent = root.Parent();
    object._activeInHierarchy =
        object._activeSelf && (!parent || parent->GetSceneObject()._activeInHierarchy);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) UpdateActiveInHierarchy(root.GetChild(i));
}

void World::RefreshActivation(Transform& root) {
    // Flags of the whole subtree are settled before the first hook runs, so a hook does not see
    // half of it switched.
    UpdateActiveInHierarchy(root);
    SnapshotScope scope(*this);
    auto& snapshot = scope.Get();
    CollectPreOrder(root, snapshot);
    // Exit hooks children first (reverse pre-order), then enter hooks parent first; each call
    // re-reads the component's current state, so hooks that change the tree are safe.
    for (std::size_t i = snapshot.size(); i-- > 0;)
        if (Component* component = snapshot[i].Get(); component && component->_live)
            RefreshComponent(*component);
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        if (Component* component = snapshot[i].Get()) RefreshComponent(*component);
}

World::CreationBatch::CreationBatch(World& world) : _world(world) {
    ++_world._batchDepth;
}

World::CreationBatch::~CreationBatch() noexcept(false) {
    // Nested batches only lower the depth; the outermost one closes. The depth is already 0 by
    // then, so objects made by the hooks are set up at once and do not join the closing batch.
    if (--_world._batchDepth > 0) return;
    if (std::uncaught_exceptions() > 0) {
        // The build failed: what it made stays, without hooks, rather than running hooks mid-unwind.
        for (const auto& object : _world._batchObjects)
            if (SceneObject* made = object.Get()) made->_inBatch = false;
        _world._batchObjects.clear();
        _world._batchComponents.clear();
        return;
    }
    _world.CloseBatch();
}

void World::CloseBatch() {
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // Taken out first, as hooks run from here may open and close batches of their own.
    objects.swap(_batchObjects);
    components.swap(_batchComponents);

    SnapshotScope scope(*this);
    auto& snapshot = scope.Get();
    // Parent first: walk down from each batch object whose parent is not in the batch, taking the
    // batch objects found on the way.
    for (const auto& ref : objects) {
        SceneObject* object = ref.Get();
        if (!object || !object->_inBatch) continue;
        const Transform* parent = object->GetTransform().Parent();
        // This object will be reached from its parent, which is in the batch too; starting here
        // would put the child's hooks before the parent's.
        if (parent && parent->GetSceneObject()._inBatch) continue;
        std::vector<Transform*> stack{&object->GetTransform()};
        while (!stack.empty()) {
            Transform* node = stack.back();
            stack.pop_back();
            SceneObject& nodeObject = node->GetSceneObject();
            if (nodeObject._inBatch) {
                // Cleared before the hooks run, because RefreshComponent ignores objects still in
                // a batch. It also keeps an object from being collected twice.
                nodeObject._inBatch = false;
                for (std::size_t i = 0; i < nodeObject.ComponentCount(); ++i)
                    snapshot.emplace_back(&nodeObject.GetComponentAt(i));
            }
            // Pushed in reverse so that the first child is popped first.
            for (std::size_t i = node->ChildCount(); i-- > 0;) stack.push_back(&node->GetChild(i));
        }
    }
    for (const auto& ref : components) snapshot.push_back(ref);
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        if (Component* component = snapshot[i].Get()) RefreshComponent(*component);
}

// Only queues: the object stays usable until the end of the frame, and the flag makes repeated
// calls harmless.
void World::Destroy(SceneObject& object) {
    if (object._pendingDestroy || object._dying) return;
    object._pendingDestroy = true;
    _objectsToDestroy.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == component._object->_transform) {
        support::PlatformLog::Error(fmt::format(
            "Cannot destroy the Transform of '{}': destroy the object instead", component._object->Name()));
        return;
    }
    if (component._pendingDestroy) return;
    component._pendingDestroy = true;
    _componentsToDestroy.emplace_back(&component);
}

void World::DestroyImmediate(SceneObject& object) {
    DestroyObjectNow(object);
}

void World::DestroyImmediate(Component& component) {
    if (&component == component._object->_transform) {
        // Passes the Transform on to the queued version, which refuses it with the error message.
        Destroy(component);
        return;
    }
    DestroyComponentNow(component);
}

// Callers first mark the object as dying or the component's destroy hook as run, so a refresh
// during OnDisable cannot enable it again.
void World::ExitComponent(Component& component) {
    if (component._live) {
        component._live = false;
        component.OnDisable();
    }
    if (component._routineCount > 0) _routines.StopAll(component);
}

void World::DestroyObjectNow(SceneObject& object) {
    // A hook that destroys an object already on its way out ends here, so its hooks and freeing
    // are not started twice.
    if (object._dying) return;
    const Ref<SceneObject> alive(&object);
    try {
        RunDestroyHooks(object);
    } catch (...) {
        // The object goes even when one of its hooks failed; otherwise it would stay frozen forever.
        if (alive) FreeTree(object);
        throw;
    }
    FreeTree(object);
}

void World::RunDestroyHooks(SceneObject& object) {
    SnapshotScope scope(*this);
    auto& snapshot = scope.Get();
    // An object has at least its Transform among its components, so marking owners through this
    // list reaches the whole subtree, including objects with nothing else on them.
    CollectPreOrder(object.GetTransform(), snapshot);
    // Frozen from here: the subtree can neither lose nor gain objects while its hooks run.
    for (const auto& ref : snapshot)
        if (Component* component = ref.Get()) component->_object->_dying = true;
    // The whole subtree is disabled before the first OnDestroy runs. Components that never got
    // OnCreate get no OnDestroy either.
    for (std::size_t i = snapshot.size(); i-- > 0;)
        if (Component* component = snapshot[i].Get()) ExitComponent(*component);
    for (std::size_t i = snapshot.size(); i-- > 0;)
        if (Component* component = snapshot[i].Get();
            component && component->_created && !component->_destroyHookRun) {
            component->_destroyHookRun = true;
            component->OnDestroy();
        }
}

void World::FreeTree(SceneObject& object) {
    // Only the top node leaves its siblings' list. The nodes below are freed in place, so the walk
    // over _children in FreeObject is not disturbed.
    object.GetTransform().Detach();
    FreeObject(object);
}

void World::FreeObject(SceneObject& object) {
    Transform& transform = object.GetTransform();
    for (Transform* child : transform._children) FreeObject(child->GetSceneObject());
    transform._children.clear();
    for (const auto& component : object._components) {
        // The hook lists hold plain pointers, which would dangle once the component is gone.
        _updates.Remove(*component);
        _afterUpdates.Remove(*component);
    }
    const auto index = static_cast<std::size_t>(object._worldIndex);
    --_objectCount;
    _objectsHaveGaps = true;
    // Comes last because it ends the life of object and its Transform. The empty slot remains, so
    // the other objects' indices hold until CompactObjects closes the gaps.
    _objects[index].reset();
}

void World::DestroyComponentNow(Component& component) {
    SceneObject& object = *component._object;
    if (object._dying || component._destroyHookRun || &component == object._transform) return;
    const Ref<Component> alive(&component);
    // Set before any hook, so destroying the component again from its own OnDisable or OnDestroy
    // does nothing.
    component._destroyHookRun = true;
    try {
        ExitComponent(component);
        if (alive && component._created) component.OnDestroy();
    } catch (...) {
        // It goes even when one of its hooks failed, so that no half-destroyed component stays.
        if (alive) FreeComponent(component);
        throw;
    }
    if (alive) FreeComponent(component);
}

void World::FreeComponent(Component& component) {
    _updates.Remove(component);
    _afterUpdates.Remove(component);
    auto& components = component._object->_components;
    components.erase(std::find_if(components.begin(), components.end(),
                                  [&](const auto& owned) { return owned.get() == &component; }));
}

void World::Step(float unscaledDeltaSeconds) {
    // Tested before building a message: Error::Verify would build it every frame.
    if (_stepping) throw support::VerificationError("World::Step was called from inside a frame");
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0) {
        support::PlatformLog::Error(
            fmt::format("Frame time {} refused: it must be a finite number >= 0; the frame lasts 0",
                        unscaledDeltaSeconds));
        unscaledDeltaSeconds = 0;
    }
    // Lowers the flag even when a hook raises; otherwise each later Step would be refused.
    const struct SteppingScope {
        bool& flag;
        explicit SteppingScope(bool& stepping) : flag(stepping) { flag = true; }
        ~SteppingScope() { flag = false; }
    } stepping(_stepping);
    _time.Advance(unscaledDeltaSeconds);
    _scenes.Advance();
    RunStage(FrameStage::Input);
    RunFirstFrameHooks();
    RunHookList(_updates, &Component::Update);
    _routines.ResumeDue();
    RunStage(FrameStage::Tweens);
    RunHookList(_afterUpdates, &Component::AfterUpdate);
    if (!_headless) RunStage(FrameStage::Render);
    // Runs after the Render stage, so objects queued by Destroy during the frame are still there
    // when it is drawn.
    RunEndOfFrameDestruction();
    RunStage(FrameStage::EndOfFrame);
    _updates.Compact();
    _afterUpdates.Compact();
    CompactObjects();
}

void World::RunFirstFrameHooks() {
    // Components enabled by a first-frame hook are taken in the same step.
    while (!_firstFramePending.empty()) {
        _firstFrameWorking.swap(_firstFramePending);
        for (const auto& ref : _firstFrameWorking) {
            Component* component = ref.Get();
            // Skips components destroyed, already started or disabled since they were queued. A
            // disabled one is queued again when it is next enabled.
            if (!component || component->_started || !component->_live) continue;
            component->_started = true;
            // Joining the lists before the update walk starts gives the component its first Update
            // in the same frame as OnFirstFrame.
            _updates.Add(*component);
            _afterUpdates.Add(*component);
            component->OnFirstFrame();
        }
        _firstFrameWorking.clear();
    }
}

void World::RunHookList(HookList& list, void (Component::*hook)()) {
    // Only first-frame hooks add entries, so the walk's end is fixed; entries may turn null under it.
    const std::size_t count = list.Entries().size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = list.Entries()[i]; component && component->_live) (component->*hook)();
}

void World::RunEndOfFrameDestruction() {
    // Destruction hooks may destroy more; repeat until both queues stay empty.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty()) {
        // Objects go first; queued components that went with them then read as null and are passed
        // over.
        DrainQueue(_objectsToDestroy, [this](SceneObject& object) { DestroyObjectNow(object); });
        DrainQueue(_componentsToDestroy, [this](Component& component) { DestroyComponentNow(component); });
    }
}

void World::CompactObjects() {
    if (!_objectsHaveGaps) return;
    std::size_t kept = 0;
    // Closes gaps in order and renumbers: A, empty, C becomes A, C with C at index 1. Objects
    // before the first gap move onto themselves, which leaves a unique_ptr unchanged.
    for (auto& object : _objects)
        if (object) {
            object->_worldIndex = static_cast<std::int32_t>(kept);
            _objects[kept++] = std::move(object);
        }
    _objects.resize(kept);
    _objectsHaveGaps = false;
}

std::uint64_t World::AddStageCallback(FrameStage stage, std::function<void(World&)> callback) {
    _stages[static_cast<std::size_t>(stage)].push_back(
        {_nextStageToken, std::make_shared<const std::function<void(World&)>>(std::move(callback))});
    return _nextStageToken++;
}

// Only empties the entry, since the stage may be running and erasing would shift its walk.
// RunStage drops empty entries when it finishes, and one emptied before its turn is skipped.
void World::RemoveStageCallback(std::uint64_t token) {
    for (auto& stage : _stages)
        for (auto& entry : stage)
            if (entry.token == token) entry.callback.reset();
}

void World::RunStage(FrameStage stage) {
    auto& callbacks = _stages[static_cast<std::size_t>(stage)];
    // Callbacks added while the stage runs lie beyond this count and wait for its next run.
    const std::size_t count = callbacks.size();
    for (std::size_t i = 0; i < count; ++i)
        // A copy of the pointer: the callback may add to this list and move its entries.
        if (const auto callback = callbacks[i].callback) (*callback)(*this);
    std::erase_if(callbacks, [](const StageCallback& entry) { return !entry.callback; });
}

// Hands out buffers like a stack, one per nesting depth, and clears them on reuse, which keeps
// their capacity. Release must follow in reverse order, as the nesting of SnapshotScope ensures.
World::Snapshot& World::AcquireSnapshot() {
    if (_snapshotDepth == _snapshots.size()) _snapshots.push_back(std::make_unique<Snapshot>());
    Snapshot& snapshot = *_snapshots[_snapshotDepth++];
    snapshot.clear();
    return snapshot;
}

void World::ReleaseSnapshot() {
    --_snapshotDepth;
}

}  // namespace engine
