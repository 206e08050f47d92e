/*
 * Feeds bot or logged input records into the engine's finger input queue and keeps each record's
 * frame number, so a run can be repeated.
 */
#include "app/replay/InputTap.h"

#include "engine/core/World.h"
#include "engine/input/FingerInput.h"

namespace app {

void InputTap::Push(const engine::InputRecord& record) {
    engine::FingerInput::Current().Push(record);
    if (_record) _recorded.push_back({_world.GetTime().FrameCount(), record});
}

void InputReplayer::Feed(engine::World& world) {
    const std::uint64_t frame = world.GetTime().FrameCount();
    for (; _next < _input.size() && _input[_next].frame <= frame; ++_next) {
        // At frame 12, a record of frame 10 is dropped, while one of frame 13 waits.
        if (_input[_next].frame < frame) {
            ++_skipped;
            continue;
        }
        engine::FingerInput::Current().Push(_input[_next].record);
    }
}

}  // namespace app
