/*
 * Quotes text by dumping it as a JSON string on one line.
 */
#include "engine/platform/QuoteForLog.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string QuoteForLog(std::string_view text) {
    // The replace handler keeps dump from throwing on invalid UTF-8.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
