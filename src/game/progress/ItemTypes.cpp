/*
 * Ties each item class to the type name under which the resource layer knows its settings assets.
 */
#include "game/progress/ItemTypes.h"

#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/SettingsAsset.h"
#include "game/progress/Item.h"
#include "game/progress/ShopItem.h"

namespace game {

void RegisterItemTypes() {
    engine::RegisterSettingsAsset<Item>("Item");
    engine::RegisterSettingsAsset<ShopItem>("ShopItem");
}

}  // namespace game
