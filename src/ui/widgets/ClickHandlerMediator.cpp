/*
 * Turns the pointer-click callback into an OnClick event, whose first handler does nothing.
 */
#include "ui/widgets/ClickHandlerMediator.h"

namespace ui {

ClickHandlerMediator::ClickHandlerMediator() : engine::UiComponent(engine::UiRole::None) {
    OnClick.Add([] {});
}

void ClickHandlerMediator::OnPointerClick(const engine::PointerEventData&) {
    OnClick.Raise();
}

}  // namespace ui
