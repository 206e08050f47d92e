/*
 * Keeps an item's reward progress within 0..1 whenever it is added to: 0.9 plus 0.3 gives 1.
 */
#include "game/progress/ItemRewardProgress.h"

#include <algorithm>

namespace game {

void ItemRewardProgress::AddProgress(float amount) {
    _progress = std::clamp(_progress + amount, 0.0f, 1.0f);
}

bool HaveItemRewardProgress(const std::optional<ItemRewardProgress>& progress) {
    return progress && progress->ItemConfigID() != 0;
}

}  // namespace game
