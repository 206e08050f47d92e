#pragma once

#include "game/flow/ILoader.h"

namespace game {

// The loader of a game scene started without the loader scene: each Load costs one frame, Close
// does nothing.
class NullLoader final : public ILoader {
public:
    engine::Routine Load(float time, float progress) override;
    void Close() override {}
};

}  // namespace game
