#include "game/flow/NullLoader.h"

namespace game {

engine::Routine NullLoader::Load(float /*time*/, float /*progress*/) {
    co_await engine::NextFrame();
}

}  // namespace game
