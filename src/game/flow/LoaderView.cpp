#include "game/flow/LoaderView.h"

namespace game {

void LoaderView::Fill(float value) {
    _amount = value;
    if (standins::FilledImage* image = _filler.Get()) image->fillAmount = value;
}

}  // namespace game
