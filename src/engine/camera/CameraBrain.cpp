/*
 * Each frame moves the enabled virtual cameras, picks the highest and writes either its state or a
 * blended one into the Camera beside it. A change of pick records a start state and a blend; later
 * frames only advance the elapsed time until the blend ends.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

bool Names(const std::string& name, const VirtualCamera* camera) {
    // A null camera matches only an empty name.
    return name.empty() || (camera && camera->GetSceneObject().Name() == name);
}

}  // namespace

const CameraBlend& CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const {
    // The first match wins, so order matters: an entry with both names empty hides those after it.
    for (const CameraCustomBlend& custom : customBlends)
        if (Names(custom.from, from) && Names(custom.to, &to)) return custom.blend;
    return blend;
}

void CameraBrain::AfterUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!_reportedNoCamera)
            support::PlatformLog::Error("CameraBrain on '" + GetSceneObject().Name() +
                                        "' does nothing: its object has no Camera");
        _reportedNoCamera = true;
        return;
    }
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    VirtualCamera::UpdateAll(deltaTime);
    VirtualCamera* best = VirtualCamera::Highest();
    if (!best) return;

    if (best != _active.Get()) {
        // A blend cut short starts the next one from what the camera shows now, held still.
        _from = _blending ? nullptr : _active;
        _fromState = camera->State();
        // Must run before _active is overwritten, since it still names the outgoing camera.
        _blend = BlendBetween(_active.Get(), *best);
        // A zero time never blends, which also keeps the division below valid.
        _blending = _shown && _blend.time > 0;
        _elapsed = 0;
        _active = best;
    } else if (_blending) {
        _elapsed += deltaTime;
    }

    if (!_blending) {
        camera->Apply(best->State());
    } else {
        // Once the outgoing camera is disabled or gone, its last recorded state stays as the
        // start.
        if (const VirtualCamera* from = _from.Get(); from && from->IsActiveAndEnabled())
            _fromState = from->State();
        // With a time of 0.5, 0.25 seconds elapsed gives t = 0.5.
        const float t = _elapsed / _blend.time;
        if (t >= 1) {
            _blending = false;
            camera->Apply(best->State());
        } else {
            camera->Apply(BlendStates(_fromState, best->State(), Easing::Evaluate(_blend.ease, t)));
        }
    }
    _shown = true;
}

}  // namespace engine
