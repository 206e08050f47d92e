/*
 * Holds the process's single settings record.
 */
#include "engine/environment/RenderSettings.h"

#include "engine/core/StaticState.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    // Registered once, on the first call; resetting assigns in place, so earlier references stay
    // valid.
    static const auto reset = StaticState::Register([] { settings = RenderSettings(); });
    (void)reset;
    return settings;
}

}  // namespace engine
