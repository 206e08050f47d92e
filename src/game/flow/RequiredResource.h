#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"

namespace game {

// Loads a resource the game cannot start without, from the game's resources (GameResources). When
// it is missing or broken, raises StartupError with the one line the resource layer logged about it
// (the path, or the file, place and problem), or "<path>: cannot be loaded" when it logged none.
std::shared_ptr<const engine::Template> RequireTemplate(std::string_view path);
std::vector<std::uint8_t> RequireBytes(std::string_view path);

}  // namespace game
