/*
 * Parses through the support library and turns its document error into a ReflectError with the
 * same text, so callers can catch one type.
 */
#include "engine/reflect/JsonDocument.h"

#include "engine/reflect/ReflectError.h"
#include "support/json/JsonDocument.h"

namespace engine {

nlohmann::json ParseJson(std::string_view text, std::string_view file) {
    try {
        return support::ParseJsonDocument<nlohmann::json>(text, file);
    } catch (const support::JsonDocumentError& error) {
        throw ReflectError(error.what());
    }
}

}  // namespace engine
