#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/ImageRef.h"
#include "engine/reflect/ResourceRef.h"
#include "game/progress/Item.h"

namespace game {

// An Item on sale, described by a settings asset (registered as "ShopItem" by RegisterItemTypes):
// its price and its icons before and after buying. The item is the shared Item asset its
// reference names, the same object every other reference to that path gets. Data only: the coin
// balance is never spent on it.
class ShopItem {
public:
    // Designer-set.
    std::int32_t price = 0;  // in coins
    engine::ImageRef boughtIcon;
    engine::ImageRef unboughtIcon;
    engine::ResourceRef<game::Item> itemConfig;

    std::int32_t Price() const { return price; }
    const engine::ImageRef& BoughtSprite() const { return boughtIcon; }
    const engine::ImageRef& UnboughtSprite() const { return unboughtIcon; }
    // The item sold; null when the asset names none or the item failed to load (the load logged why).
    const std::shared_ptr<const game::Item>& Item() const { return itemConfig.Shared(); }

    template <class V>
    static void Fields(V& v) {
        v("price", &ShopItem::price);
        v("boughtIcon", &ShopItem::boughtIcon);
        v("unboughtIcon", &ShopItem::unboughtIcon);
        v("itemConfig", &ShopItem::itemConfig);
    }
};

}  // namespace game
