#pragma once

#include "engine/input/InputRecord.h"

namespace app {

// Takes the input records a player's stand-in makes (the autoplay bot), one by one, in order.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void Push(const engine::InputRecord& record) = 0;
};

}  // namespace app
