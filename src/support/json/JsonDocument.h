#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace support {

// The deepest nesting of arrays and objects a JSON input may have: a few hundred levels, far above
// any real file, low enough that everything recursing over a document afterwards (copies, dumps,
// readers of fields) stays well inside the stack.
inline constexpr std::size_t MAX_JSON_DEPTH = 256;

// A JSON input that is not a document this program takes. what() reads
// "<origin>: parse error at line L, column C: <what the parser expected>" for a syntax error,
// "<origin>: number overflow parsing '1e999'" for a number beyond a double, and
// "<origin>: <pointer>: nested deeper than N levels" for one too deep, where the pointer (RFC 6901,
// "(root)" for the document) names the array or object that passed the limit.
class JsonDocumentError : public std::runtime_error {
public:
    JsonDocumentError(std::string origin, std::string pointer, const std::string& problem);

    // The file or other source named by the caller.
    const std::string& Origin() const { return _origin; }
    // Empty for a syntax error.
    const std::string& Pointer() const { return _pointer; }

private:
    std::string _origin;
    std::string _pointer;
};

// Parses one whole JSON document (nlohmann::json or nlohmann::ordered_json) from text. The nesting
// is counted while parsing, before anything recurses, so a document deeper than maxDepth (the root
// array or object is level 1) is refused quickly and in memory bounded by its text. `origin` names
// the input in errors. Throws JsonDocumentError.
template <class BasicJson>
BasicJson ParseJsonDocument(std::string_view text, std::string_view origin,
                            std::size_t maxDepth = MAX_JSON_DEPTH);

extern template nlohmann::json ParseJsonDocument<nlohmann::json>(std::string_view, std::string_view,
                                                                 std::size_t);
extern template nlohmann::ordered_json ParseJsonDocument<nlohmann::ordered_json>(std::string_view,
                                                                                 std::string_view,
                                                                                 std::size_t);

}  // namespace support
