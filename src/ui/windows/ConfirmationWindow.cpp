/*
 * Fills in the picture and price from a remembered shop item or from bare values, and hands the
 * remembered item to the subscribers on buy.
 */
#include "ui/windows/ConfirmationWindow.h"

#include <fmt/format.h>

namespace ui {

void ConfirmationWindow::OnFirstFrame() {
    if (buyButton) buyButton->OnClick.Add(this, &ConfirmationWindow::BuyButtonClick);
    if (closeButton) closeButton->OnClick.Add(this, &ConfirmationWindow::CloseButtonClick);
}

void ConfirmationWindow::SetItemForBuyed(std::shared_ptr<const game::ShopItem> item) {
    itemForBuyed = std::move(item);
    UpdateView();
}

void ConfirmationWindow::UpdateView() {
    // A null item leaves the previous picture and price on display.
    if (!itemForBuyed) return;
    if (priceText) priceText->SetText(fmt::format("{0}", itemForBuyed->price));
    if (image) image->sprite = itemForBuyed->boughtIcon;
}

void ConfirmationWindow::SetView(const engine::ImageRef& picture, float price) {
    if (priceText) priceText->SetText(fmt::format("{0}", price));
    if (image) image->sprite = picture;
}

void ConfirmationWindow::BuyButtonClick() {
    OnBuyButtonClick.Raise(itemForBuyed.get());
    // Without this, a subscriber added for one offer would be called again on a later buy in this
    // window.
    OnBuyButtonClick.Clear();
    Close();
}

}  // namespace ui
