#pragma once

#include "engine/core/Component.h"

namespace app {

// Demo routine host: once a second of scaled time it reports how many drifters are still out.
class Tide : public engine::Component {
protected:
    void OnFirstFrame() override;

private:
    engine::Routine Report();
};

}  // namespace app
