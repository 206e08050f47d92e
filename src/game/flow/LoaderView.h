#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The loader scene's progress bar: an image drawn filled to a fraction 0..1. Sets its fill to 0
// when created.
class LoaderView final : public engine::Component {
public:
    template <class V>
    static void Fields(V& v) {
        v("_filler", &LoaderView::_filler);
    }

    // The current fill fraction.
    float Amount() const { return _amount; }
    // Sets the fill at once; the image, when the template gives one, shows it.
    void Fill(float value);

protected:
    void OnCreate() override { Fill(0); }

private:
    engine::Ref<engine::Image> _filler;
    float _amount = 0;
};

}  // namespace game
