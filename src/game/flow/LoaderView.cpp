/*
 * Keeps the fill fraction even when there is no image.
 */
#include "game/flow/LoaderView.h"

namespace game {

void LoaderView::Fill(float value) {
    _amount = value;
    if (engine::Image* image = _filler.Get()) image->SetFillAmount(value);
}

}  // namespace game
