#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/InputRecord.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

class World;

// The world's pointer input: a queue of input records (InputRecord) that the windowed app fills from
// SDL and a script, the bot or a replay fills alike, turned at the world's Input stage of every
// frame, record by record in order, into fingers, the UI's pointer events (PointerDispatcher) and
// the global finger events. Several fingers can be down at once, each with its own id.
// - A down of a finger already down first ends the old one (a lost up), then starts anew.
// - Moves and ups of a finger that is not down are ignored.
// - On a down the UI hears it first, then OnFingerDown; on an up the UI first, then OnFingerUp.
// One instance per world, made on first use by Current() and gone with its world (its state belongs
// to the world, as every engine static does). Main thread only.
class FingerInput {
public:
    // The instance of World::Current(), made (with its Input-stage callback) on first use; raises
    // support::VerificationError when there is no world.
    static FingerInput& Current();

    FingerInput(const FingerInput&) = delete;
    FingerInput& operator=(const FingerInput&) = delete;
    ~FingerInput();

    // Queues a record for the next Input stage (the current frame's, when pushed before it runs).
    void Push(const InputRecord& record) { _queue.push_back(record); }
    std::size_t QueuedCount() const { return _queue.size(); }

    // Raised for every finger that goes down and every one that comes up, wherever it is, UI or not.
    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUp;

    // The fingers down now, in the order they went down.
    const std::vector<Finger>& Fingers() const { return _fingers; }
    PointerDispatcher& Pointers() { return _pointers; }

    // Turns every queued record into fingers and events, at once; the Input stage calls it.
    void ProcessQueue();

private:
    explicit FingerInput(World& world);
    void Process(const InputRecord& record);
    void Down(const InputRecord& record);
    void Up(std::size_t index, glm::vec2 position);

    struct Key {
        InputSource source;
        std::int64_t device, finger;
        bool operator==(const Key&) const = default;
    };

    World& _world;
    std::vector<InputRecord> _queue, _working;
    std::vector<Finger> _fingers;
    std::vector<Key> _keys;  // beside _fingers, index for index
    PointerDispatcher _pointers;
};

}  // namespace engine
