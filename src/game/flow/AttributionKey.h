#pragma once

#include <string>
#include <string_view>

namespace game {

// The attribution SDK's API key is a deployment setting, never part of the source: the environment
// variable ENV_NAME. A key is 32 upper-case letters and digits. Answers the key, or "" (with one
// error line that does not repeat the value) when the variable is unset or not a key; the SDK then
// connects without attribution.
std::string AttributionKey();

inline constexpr std::string_view ATTRIBUTION_KEY_ENV_NAME = "DRIFTWOOD_ATTRIBUTION_KEY";
inline constexpr std::size_t ATTRIBUTION_KEY_LENGTH = 32;

// Whether text has the form of an attribution key.
bool IsAttributionKey(std::string_view text);

}  // namespace game
