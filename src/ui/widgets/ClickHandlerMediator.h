#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace ui {

// Forwards pointer clicks on its object (a down and an up over it, see engine::PointerDispatcher)
// to its handlers, in the order they were added; the pointer data is ignored. OnClick starts with
// one empty handler, so it is never empty.
class ClickHandlerMediator final : public engine::UiComponent, public engine::IPointerClickHandler {
public:
    engine::Event<> OnClick;

    ClickHandlerMediator();

    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace ui
