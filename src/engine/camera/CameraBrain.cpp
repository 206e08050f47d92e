/*
 * Each frame moves the virtual cameras, then applies the state of the highest one, or a blend
 * towards it, to the Camera on the same object. Moving comes first so that the states read
 * afterwards belong to this frame.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "support/log/PlatformLog.h"

namespace engine {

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
        // The first camera shown and a time of 0 both cut.
        _blending = _shown && blend.time > 0;
        _elapsed = 0;
        _active = best;
    } else if (_blending) {
        _elapsed += deltaTime;
    }

    if (!_blending) {
        camera->Apply(best->State());
    } else {
        // Follows the old camera while it is enabled; once it is not, the last state read stays as
        // the blend's start.
        if (const VirtualCamera* from = _from.Get(); from && from->IsActiveAndEnabled())
            _fromState = from->State();
        const float t = _elapsed / blend.time;
        if (t >= 1) {
            _blending = false;
            camera->Apply(best->State());
        } else {
            camera->Apply(BlendStates(_fromState, best->State(), Easing::Evaluate(blend.ease, t)));
        }
    }
    _shown = true;
}

}  // namespace engine
