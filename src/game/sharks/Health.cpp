/*
 * Takes health down by single points, raising OnDie only on the step from 1 to 0.
 */
#include "game/sharks/Health.h"

namespace game {

void Health::Damage() {
    if (_currentHealth <= 0) return;
    if (--_currentHealth == 0) OnDie.Raise();
}

}  // namespace game
