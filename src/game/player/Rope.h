#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/anim/Polyline.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/AnimationCurve.h"

namespace game {

// The line between the player and the flying hook, on the object of its Polyline. Each MoveRope
// lays the points out anew: bowed along designer curves on the way out, rippling with a travelling
// wave on the way back. WaveRope shakes a resting rope for `ropeWavingTime` seconds, during which
// MoveRope is ignored. The polyline keeps at least 2 points (its template gives them).
class Rope final : public engine::Component {
public:
    engine::AnimationCurve ropeCurveDotes;
    engine::AnimationCurve ropeCurveVert;
    engine::AnimationCurve ropeCurveWaves;
    std::int32_t ropeAddSectionsCount = 10;
    std::int32_t ropeWavesWobble = 1;
    std::int32_t ropeWavesRange = 1;
    float ropeMovingCurveXOffset = 0, ropeMovingCurveYOffset = 0, ropeMovingCurveZOffset = 0;
    float ropeWavingTime = 1;

    template <class V>
    static void Fields(V& v) {
        v("ropeCurveDotes", &Rope::ropeCurveDotes);
        v("ropeCurveVert", &Rope::ropeCurveVert);
        v("ropeCurveWaves", &Rope::ropeCurveWaves);
        v("ropeAddSectionsCount", &Rope::ropeAddSectionsCount);
        v("ropeWavesWobble", &Rope::ropeWavesWobble);
        v("ropeWavesRange", &Rope::ropeWavesRange);
        v("ropeMovingCurveXOffset", &Rope::ropeMovingCurveXOffset);
        v("ropeMovingCurveYOffset", &Rope::ropeMovingCurveYOffset);
        v("ropeMovingCurveZOffset", &Rope::ropeMovingCurveZOffset);
        v("ropeWavingTime", &Rope::ropeWavingTime);
    }

    // Show or hide the polyline, at once.
    void Enable();
    void Disable();
    // Lays the rope out between the two world points; `forward` on the way out. Does nothing while
    // waving.
    void MoveRope(const glm::vec3& startPos, const glm::vec3& currentPos, bool forward);
    // Starts the waving animation.
    void WaveRope();
    bool IsWaving() const { return _waving; }
    // The polyline, looked up on first use; null (with one log line) when the object has none.
    engine::Polyline* Line();

protected:
    void OnFirstFrame() override { Line(); }

private:
    engine::Routine _WaveRope();

    engine::Ref<engine::Polyline> _rope;
    glm::vec3 _startPos{0}, _currentPos{0};
    bool _waving = false;
};

}  // namespace game
