#pragma once

namespace game {

// Registers the item settings assets with the resource layer: Item as "Item", ShopItem as
// "ShopItem". Takes effect at once; calling it again changes nothing. Call before the first load.
void RegisterItemTypes();

}  // namespace game
