#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ImageRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ShopItem.h"
#include "ui/framework/Window.h"

namespace ui {

// The purchase confirmation: a shop item's picture and price with buy and close buttons. Buy raises
// OnBuyButtonClick with the item on offer (null when none was set), drops every subscriber and
// closes the window. The buttons listen from the window's first frame after it is first shown.
class ConfirmationWindow final : public Window {
public:
    engine::Event<const game::ShopItem*> OnBuyButtonClick;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> priceText;

    template <class V>
    static void Fields(V& v) {
        v("closeButton", &ConfirmationWindow::closeButton);
        v("buyButton", &ConfirmationWindow::buyButton);
        v("image", &ConfirmationWindow::image);
        v("priceText", &ConfirmationWindow::priceText);
    }

    int ZOrder() const override { return -6; }

    // Remembers the item and shows its bought picture and its price.
    void SetItemForBuyed(std::shared_ptr<const game::ShopItem> item);
    // Shows a picture and a price without remembering an item.
    void SetView(const engine::ImageRef& picture, float price);
    const game::ShopItem* ItemForBuyed() const { return itemForBuyed.get(); }

protected:
    void OnFirstFrame() override;

private:
    void BuyButtonClick();
    void CloseButtonClick() { Close(); }
    void UpdateView();

    std::shared_ptr<const game::ShopItem> itemForBuyed;
};

}  // namespace ui
