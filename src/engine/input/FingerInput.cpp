/*
 * Turns queued pointer records into numbered fingers and tells the UI and the global events about
 * them. The Input-stage callback runs ProcessQueue, which passes each record to Process; that
 * finds the finger by its source, device and finger number and starts, moves or ends it. The
 * finger list and the key list share one index, so every insertion or erasure must touch both.
 */
#include "engine/input/FingerInput.h"

#include <algorithm>
#include <memory>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::unique_ptr<FingerInput>& Instance() {
    static std::unique_ptr<FingerInput> instance;
    return instance;
}
World* instanceWorld = nullptr;

const std::uint64_t RESET_TOKEN = StaticState::Register([] {
    Instance().reset();
    instanceWorld = nullptr;
});

}  // namespace

FingerInput& FingerInput::Current() {
    (void)RESET_TOKEN;
    World& world = World::Current();
    // A world other than the one the instance was made for also gets a fresh instance, with an
    // empty queue and no fingers.
    if (!Instance() || instanceWorld != &world) {
        Instance().reset(new FingerInput(world));
        instanceWorld = &world;
        // The callback finds the instance anew each frame: the instance may be reset while the world
        // goes on.
        world.AddStageCallback(FrameStage::Input, [](World& stepping) {
            if (Instance() && instanceWorld == &stepping) Instance()->ProcessQueue();
        });
    }
    return *Instance();
}

FingerInput::FingerInput(World& world) : _world(world) {}

FingerInput::~FingerInput() = default;

void FingerInput::ProcessQueue() {
    // Handlers may push records of their own: those wait for the next frame.
    _working.swap(_queue);
    for (const InputRecord& record : _working) Process(record);
    // Clearing after the swap leaves an empty vector to trade in next time, so the storage is
    // reused from frame to frame.
    _working.clear();
}

void FingerInput::Process(const InputRecord& record) {
    const Key key{record.source, record.device, record.finger};
    std::size_t index = 0;
    while (index < _keys.size() && !(_keys[index] == key)) ++index;
    const bool down = index < _keys.size();
    switch (record.phase) {
        case InputPhase::Down:
            // The lost up happens at the last known position, so its delta is zero. Up erases the
            // entry, so index must not be used after it.
            if (down) Up(index, _fingers[index].position);
            Down(record);
            break;
        case InputPhase::Move:
            if (!down) return;
            // Must come before the position is overwritten: from (10, 10) to (14, 7) gives (4,
            // -3).
            _fingers[index].delta = record.position - _fingers[index].position;
            _fingers[index].position = record.position;
            _pointers.Move(_fingers[index].id, record.position);
            break;
        case InputPhase::Up:
            if (down) Up(index, record.position);
            break;
    }
}

void FingerInput::Down(const InputRecord& record) {
    Finger finger;
    // With ids 0 and 2 held, the new finger gets 1.
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == finger.id; }))
        ++finger.id;
    finger.source = record.source;
    finger.position = finger.startPosition = record.position;
    finger.startTime = _world.GetTime().UnscaledTime();
    _fingers.push_back(finger);
    _keys.push_back({record.source, record.device, record.finger});
    _pointers.Down(finger.id, record.position);
    OnFingerDown.Raise(finger);
}

void FingerInput::Up(std::size_t index, glm::vec2 position) {
    // A copy, because the entry is erased before the UI and the handlers hear of the up; by then
    // Fingers() no longer lists it.
    Finger finger = _fingers[index];
    finger.delta = position - finger.position;
    finger.position = position;
    _fingers.erase(_fingers.begin() + static_cast<std::ptrdiff_t>(index));
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
    _pointers.Up(finger.id, position);
    OnFingerUp.Raise(finger);
}

}  // namespace engine
