/*
 * Reads the attribution key from the process environment and lets it through only in the expected
 * form, so callers get either a well-formed key or an empty string.
 */
#include "game/flow/AttributionKey.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace game {

bool IsAttributionKey(std::string_view text) {
    // The length is compared first, so 31 characters fail without a scan. The explicit ranges keep
    // the test independent of the locale.
    return text.size() == ATTRIBUTION_KEY_LENGTH && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

std::string AttributionKey() {
    const char* value = std::getenv(std::string(ATTRIBUTION_KEY_ENV_NAME).c_str());
    if (!value || !*value) return "";
    if (!IsAttributionKey(value)) {
        support::PlatformLog::Error(
            fmt::format("{0} is not an attribution key ({1} upper-case letters and digits); "
                        "attribution is off",
                        ATTRIBUTION_KEY_ENV_NAME, ATTRIBUTION_KEY_LENGTH));
        return "";
    }
    return value;
}

}  // namespace game
