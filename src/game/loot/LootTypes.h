#pragma once

namespace game {

// Registers the loot and coin components with the template layer under their class names, and the
// coin store (CoinVault) as a settings asset.
// Calling it again changes nothing.
void RegisterLootTypes();

}  // namespace game
