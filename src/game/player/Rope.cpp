/*
 * Bends a polyline into a rope between two world points and shakes it for a while on request.
 * MoveRope keeps the two ends it was given, and the _WaveRope routine later ripples the points
 * between those kept ends, so MoveRope has to run first. While the routine runs, _waving makes
 * MoveRope return early and keeps the two from writing the same points.
 */
#include "game/player/Rope.h"

#include "engine/core/World.h"
#include "game/tween/Lerp.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

constexpr glm::vec3 UP{0, 1, 0};

}  // namespace

engine::Polyline* Rope::Line() {
    if (!_rope) {
        // A failed lookup isn't kept, so the next call searches and logs again.
        _rope = engine::Ref<engine::Polyline>(GetComponent<engine::Polyline>());
        if (!_rope) support::PlatformLog::Error("Rope on " + GetSceneObject().Name() + " has no Polyline");
    }
    return _rope.Get();
}

void Rope::Enable() {
    if (engine::Polyline* line = Line()) line->SetEnabled(true);
}

void Rope::Disable() {
    if (engine::Polyline* line = Line()) line->SetEnabled(false);
}

void Rope::MoveRope(const glm::vec3& startPos, const glm::vec3& currentPos, bool forward) {
    if (_waving) return;
    _startPos = startPos;
    _currentPos = currentPos;
    engine::Polyline* line = Line();
    if (!line) return;
    const auto n = static_cast<std::size_t>(std::max(ropeAddSectionsCount, 0));
    // A 2-point line with n = 10 grows to 2 + 10 - 1 = 11 points: 0 to 9 come from the loop, 10 is
    // the far end set below. Later calls find 11 and leave the count alone.
    if (line->PointCount() < n) line->SetPointCount(line->PointCount() + n - 1);
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    for (std::size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        glm::vec3 point;
        if (forward) {
            const float push = ropeCurveVert.Evaluate(u);
            point = Lerp(startPos, currentPos, ropeCurveDotes.Evaluate(u)) +
                    glm::vec3(ropeMovingCurveXOffset, ropeMovingCurveYOffset, ropeMovingCurveZOffset) * push;
        } else {
            point = Lerp(startPos, currentPos, u) +
                    UP * ropeCurveWaves.Evaluate(u + time * static_cast<float>(ropeWavesWobble)) *
                        static_cast<float>(ropeWavesRange);
        }
        line->SetPoint(i, point);
    }
    // PointCount() - 1 is unsigned and would wrap on an empty line.
    if (line->PointCount() == 0) return;
    line->SetPoint(0, startPos);
    line->SetPoint(line->PointCount() - 1, currentPos);
}

void Rope::WaveRope() {
    StartRoutine(_WaveRope());
}

engine::Routine Rope::_WaveRope() {
    _waving = true;
    const auto n = static_cast<std::size_t>(std::max(ropeAddSectionsCount, 0));
    float t = 0;
    while (t < ropeWavingTime) {
        // Asked anew each frame, so no raw pointer lives across the co_await.
        if (engine::Polyline* line = Line())
            for (std::size_t i = 0; i < n && i < line->PointCount(); ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(n);
                line->SetPoint(i,
                               Lerp(_startPos, _currentPos, u) +
                                   UP * ropeCurveWaves.Evaluate(t * static_cast<float>(ropeWavesWobble) + u) *
                                       static_cast<float>(ropeWavesRange));
            }
        t += GetWorld().GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
    _waving = false;
    // With more than 2 sections, the next MoveRope grows the line again from here.
    if (engine::Polyline* line = Line()) line->SetPointCount(2);
}

}  // namespace game
