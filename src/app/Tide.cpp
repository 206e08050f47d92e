/*
 * Logs once a second how many drifters below its scene object are still out, and ends its routine
 * after logging a count of zero.
 */
#include "Tide.h"

#include <fmt/format.h>

#include "Drifter.h"
#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace app {

void Tide::OnFirstFrame() {
    StartRoutine(Report());
}

engine::Routine Tide::Report() {
    std::vector<Drifter*> drifters;
    for (int second = 1;; ++second) {
        co_await engine::WaitSeconds(1.0f);
        GetSceneObject().GetComponentsInChildren(drifters);
        std::size_t out = 0;
        // A drifter pending destruction does not count as out, even while the search still returns
        // it.
        for (const Drifter* drifter : drifters) out += drifter->IsPendingDestroy() ? 0 : 1;
        support::PlatformLog::Info(fmt::format("Tide: second {}, {} drifters out", second, out));
        if (out == 0) co_return;
    }
}

}  // namespace app
