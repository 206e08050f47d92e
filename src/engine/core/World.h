#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookList.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// The points of a frame where later layers plug in, in frame order.
enum class FrameStage : std::uint8_t {
    Input,       // platform events become fingers, pointer events, joystick state
    Tweens,      // the tween engine advances and runs its callbacks
    Render,      // cameras and immediate draws; skipped headless
    EndOfFrame,  // after end-of-frame destruction (the preferences store flushes here)
};

struct WorldOptions {
    static constexpr std::int32_t DEFAULT_SEED = 0;

    // The engine's random generator (support::Random) is seeded with it when the world is made.
    std::int32_t seed = DEFAULT_SEED;
    // No window: the Render stage never runs.
    bool headless = true;
};

// Owns every scene object, the clock, the scenes and the routines, and runs the frame loop. At most
// one World exists at a time (World::Current()); making it resets the process's static state:
// support::Random is seeded, support::Log is reset, the support pools go back to their state at start
// (support::ResetPools) and every StaticState reset runs (again when it ends, after its objects are
// gone). Main thread only.
//
// One frame (Step), in this order:
//  1. time advances; then the scene step (pending scene loads and unloads advance);
//  2. the Input stage;
//  3. first-frame hooks of components enabled since the last first-frame step;
//  4. Update of every active-and-enabled component, in the order they first joined;
//  5. routines whose waits ended resume;
//  6. the Tweens stage;
//  7. AfterUpdate hooks;
//  8. the Render stage, unless headless;
//  9. end-of-frame destruction (repeated until nothing is left to destroy), then the EndOfFrame stage.
// Objects and components made during a frame get their first-frame hook and first Update in the
// next frame (or in this one, when made during step 3).
class World {
public:
    explicit World(WorldOptions options = {});
    // Destroys every object (exit hooks run: OnDisable and OnDestroy, children first), stops every
    // routine, then resets static state.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world alive now; raises support::VerificationError when there is none.
    static World& Current();
    static World* TryCurrent() { return _current; }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }
    bool Headless() const { return _headless; }

    // A new active object with only its Transform, as the last child of parent (or the last root,
    // in the scene that SceneManager::SceneForNewRoots names). A parent being destroyed right now
    // cannot take children: the object is made a root instead and an error goes to the platform log.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Destroys the object, with the subtree it has at the end of the frame, or the component, at the
    // end of the frame: OnDisable and OnDestroy run then (children first), its routines stop, and
    // Refs to it read empty afterwards. Until then it works as before. Asking twice is asking once.
    // Destroying a Transform is refused with an error on the platform log (destroy its object).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // The same, at once, inside this call: for tools and tests. Safe inside hooks and routines: the
    // frame's walks skip what is gone; a routine that destroys its own host runs to its next co_await.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // The first component that is a T, not pending destruction, on an object active in hierarchy,
    // searching objects in creation order (loaded scenes, survivors and scene-less objects alike).
    template <class T>
    T* FindFirst() const {
        for (const auto& object : _objects)
            if (object && !object->IsPendingDestroy() && object->ActiveInHierarchy())
                for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
                    Component& component = object->GetComponentAt(i);
                    if (auto* found = dynamic_cast<T*>(&component); found && !component.IsPendingDestroy())
                        return found;
                }
        return nullptr;
    }

    // Objects alive now, those pending destruction included.
    std::size_t ObjectCount() const { return _objectCount; }
    // The root nodes in sibling order; GetRoot raises std::out_of_range for an index not below
    // RootCount().
    std::size_t RootCount() const { return _roots.size(); }
    Transform& GetRoot(std::size_t index) const { return *_roots.at(index); }

    // Runs one frame of unscaledDeltaSeconds (real or fixed seconds; the time scale applies on top).
    // A negative or non-finite frame time is logged as an error and taken as 0. An exception from a
    // hook or routine comes out of this call and leaves the frame unfinished. Calling it from inside
    // a frame raises support::VerificationError.
    void Step(float unscaledDeltaSeconds);

    // Adds a callback to a stage, after those added before; answers a token for Remove. A callback
    // added while its stage runs first runs in the next frame.
    std::uint64_t AddStageCallback(FrameStage stage, std::function<void(World&)> callback);
    // Does nothing for an unknown token; a callback removed while its stage runs does not run again.
    void RemoveStageCallback(std::uint64_t token);

    // While a batch is open, OnCreate and OnEnable of objects and components made in it wait; when
    // the outermost batch closes they run, parent first, components in order. Used to build a whole
    // tree (a template, a scene) before any of its hooks sees it.
    class CreationBatch {
    public:
        explicit CreationBatch(World& world);
        ~CreationBatch() noexcept(false);
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& _world;
    };

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    friend class SnapshotScope;

    struct StageCallback {
        std::uint64_t token;
        std::shared_ptr<const std::function<void(World&)>> callback;
    };
    using Snapshot = std::vector<Ref<Component>>;

    // Activation: brings every component of the subtree to the state its flags ask for, exit hooks
    // children first, then enter hooks parent first. Hooks may change the tree: every step rechecks.
    void RefreshActivation(Transform& root);
    void RefreshComponent(Component& component);
    void ExitComponent(Component& component);
    void UpdateActiveInHierarchy(Transform& root);
    void OnComponentAdded(Component& component);
    void CloseBatch();

    void RunStage(FrameStage stage);
    void RunFirstFrameHooks();
    void RunHookList(HookList& list, void (Component::*hook)());
    void RunEndOfFrameDestruction();
    void DestroyObjectNow(SceneObject& object);
    void RunDestroyHooks(SceneObject& object);
    void FreeTree(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FreeComponent(Component& component);
    void FreeObject(SceneObject& object);
    void CompactObjects();

    Snapshot& AcquireSnapshot();
    void ReleaseSnapshot();

    static inline World* _current = nullptr;

    Time _time;
    Screen _screen;
    bool _headless;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::size_t _objectCount = 0;
    bool _objectsHaveGaps = false;
    std::vector<Transform*> _roots;
    HookList _updates;
    HookList _afterUpdates;
    std::vector<Ref<Component>> _firstFramePending, _firstFrameWorking;
    std::vector<Ref<SceneObject>> _objectsToDestroy;
    std::vector<Ref<Component>> _componentsToDestroy;
    std::vector<std::unique_ptr<Snapshot>> _snapshots;
    std::size_t _snapshotDepth = 0;
    std::vector<StageCallback> _stages[4];
    std::uint64_t _nextStageToken = 1;
    std::int32_t _batchDepth = 0;
    bool _stepping = false;
    std::vector<Ref<SceneObject>> _batchObjects;
    std::vector<Ref<Component>> _batchComponents;
    RoutineScheduler _routines;
    SceneManager _scenes;
};

}  // namespace engine
