#pragma once

namespace engine {
class World;
}

namespace engine::demo {

// The demo's UI: a top bar panel with the level's name and a radial timer, inside the safe area.
void BuildShowcaseUi(engine::World& world);

}  // namespace engine::demo
