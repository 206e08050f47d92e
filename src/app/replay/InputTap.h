#pragma once

#include <cstdint>
#include <vector>

#include "app/replay/InputLog.h"
#include "app/replay/InputSink.h"
#include "engine/input/InputRecord.h"

namespace engine {
class World;
}

namespace app {

// Where the autoplay bot's touches go: into the world's FingerInput queue, the path every input
// takes, and, when recording, into a log with the frame each went into.
class InputTap final : public InputSink {
public:
    explicit InputTap(engine::World& world, bool record) : _world(world), _record(record) {}

    // Queues the record for the world's next Input stage (FingerInput::Current().Push) and, when
    // recording, appends it with the world's current frame count.
    void Push(const engine::InputRecord& record) override;

    // Everything pushed so far, in order; empty when not recording.
    const std::vector<TimedInput>& Recorded() const { return _recorded; }

private:
    engine::World& _world;
    bool _record;
    std::vector<TimedInput> _recorded;
};

// Plays a recorded log's input back: before each frame, Feed pushes the records of that frame, in
// their recorded order, into the world's FingerInput queue.
class InputReplayer {
public:
    explicit InputReplayer(const std::vector<TimedInput>& input) : _input(input) {}

    // Pushes every record whose frame is the world's current frame count; records of frames
    // already past (none, for a log in frame order fed every frame) are skipped and counted.
    void Feed(engine::World& world);
    // Every record has been pushed.
    bool Done() const { return _next == _input.size(); }
    std::size_t Skipped() const { return _skipped; }

private:
    const std::vector<TimedInput>& _input;
    std::size_t _next = 0;
    std::size_t _skipped = 0;
};

}  // namespace app
