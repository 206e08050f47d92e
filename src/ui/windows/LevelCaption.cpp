/*
 * Formats the level number, read from the save on each call.
 */
#include "ui/windows/LevelCaption.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/progress/Save.h"

namespace ui {

std::string LevelCaption() {
    return fmt::format("Level {0}", game::G::Instance()->Save().LevelNumber());
}

}  // namespace ui
