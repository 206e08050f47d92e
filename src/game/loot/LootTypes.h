#pragma once

namespace game {

// Registers the loot and coin components with the template layer under their class names.
// Calling it again changes nothing.
void RegisterLootTypes();

}  // namespace game
