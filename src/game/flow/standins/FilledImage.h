#pragma once

#include "engine/core/Component.h"

namespace game::standins {

// Stand-in for the UI layer's image drawn filled to a fraction (replaced by its Image with a fill
// amount when the UI layer lands on main).
class FilledImage final : public engine::Component {
public:
    float fillAmount = 1;

    template <class V>
    static void Fields(V& v) {
        v("fillAmount", &FilledImage::fillAmount);
    }
};

}  // namespace game::standins
