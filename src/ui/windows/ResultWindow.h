#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/Window.h"

namespace ui {

// A window at the end of a level (won or lost). Its buttons take only touches that begin once it
// has fully come in: until its opening animation has ended (it stays, or it has no animation) the
// pointer passes through it, so a finger already down when it shows (on the joystick, say) or one
// that lands while it comes in presses nothing.
class ResultWindow : public Window {
public:
    bool CanBeClosedByBackground() const override { return false; }
    // Whether its buttons take touches yet.
    bool TakesTouches() const { return _takesTouches; }

protected:
    // What the window shows, set when it shows.
    virtual void OnResultShowed() {}

private:
    void OnShowed() final;
    engine::Routine TakeTouchesOnceIn();

    bool _takesTouches = false;
};

}  // namespace ui
