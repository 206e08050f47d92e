#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Preferences.h"

namespace game {

// Brings the progress record's values in `store` to the types the record reads, before it reads
// them. An integer key ("completed", "coins", the legacy "level") may hold a text or a float that
// says one whole 32-bit number and nothing else ("5", " 5" no; 5.0 yes, 5.5 no); the text key
// "sequence" may hold an integer (one id). Such a value is stored again with its own type, and a
// line says so. Any other value of another type is a fault: the answer names the key and the value,
// and nothing is changed. Answers nothing when every value fits.
std::optional<std::string> NormalizeProgressValueTypes(engine::Preferences& store);

}  // namespace game
