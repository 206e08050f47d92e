#include "engine/reflect/JsonDocument.h"

#include <string>

#include "engine/reflect/ReflectError.h"

namespace engine {

nlohmann::json ParseJson(std::string_view text, std::string_view file) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line, column and reason.
        std::string_view reason = error.what();
        if (const auto start = reason.find("parse error"); start != std::string_view::npos)
            reason.remove_prefix(start);
        std::string message(file);
        throw ReflectError(message.append(file.empty() ? "" : ": ").append(reason));
    }
}

}  // namespace engine
