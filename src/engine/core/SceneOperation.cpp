/*
 * Records an operation's outcome before firing its signal, so listeners read final values.
 */
#include "engine/core/SceneOperation.h"

namespace engine {

void SceneOperation::Finish(bool failed) {
    _done = true;
    _failed = failed;
    if (!failed) _progress = 1;
    _doneSignal.Fire();
}

}  // namespace engine
