#include "support/json/JsonDocument.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace support {

namespace {

// One open array or object while parsing: its key or index is the next token of the pointer.
struct OpenContainer {
    bool array = false;
    std::string key;
    std::size_t index = 0;
};

std::string PointerOf(const std::vector<OpenContainer>& open) {
    if (open.empty()) return "(root)";
    std::string pointer;
    for (const OpenContainer& container : open) {
        pointer += '/';
        if (container.array) {
            pointer += std::to_string(container.index);
            continue;
        }
        for (const char c : container.key) {
            if (c == '~')
                pointer += "~0";
            else if (c == '/')
                pointer += "~1";
            else
                pointer += c;
        }
    }
    return pointer;
}

// Builds the document as the library's own DOM builder does (in one pass, linear in the text), and
// tracks where the parser is, so that passing the limit can say where; throws at that moment.
template <class BasicJson>
class DepthLimitedBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    DepthLimitedBuilder(BasicJson& result, std::string_view origin, std::size_t maxDepth)
        : _dom(result), _origin(origin), _maxDepth(maxDepth) {}

    bool null() { return Value(_dom.null()); }
    bool boolean(bool value) { return Value(_dom.boolean(value)); }
    bool number_integer(number_integer_t value) { return Value(_dom.number_integer(value)); }
    bool number_unsigned(number_unsigned_t value) { return Value(_dom.number_unsigned(value)); }
    bool number_float(number_float_t value, const string_t& text) {
        return Value(_dom.number_float(value, text));
    }
    bool string(string_t& value) { return Value(_dom.string(value)); }
    bool binary(binary_t& value) { return Value(_dom.binary(value)); }
    bool start_object(std::size_t elements) {
        Open(false);
        return _dom.start_object(elements);
    }
    bool key(string_t& value) {
        // Assigned in place, so the frame reuses its buffer from key to key.
        _open.back().key = value;
        return _dom.key(value);
    }
    bool end_object() { return Close(_dom.end_object()); }
    bool start_array(std::size_t elements) {
        Open(true);
        return _dom.start_array(elements);
    }
    bool end_array() { return Close(_dom.end_array()); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return _dom.parse_error(position, token, error);
    }

private:
    void Open(bool array) {
        if (_open.size() >= _maxDepth)
            throw JsonDocumentError(std::string(_origin), PointerOf(_open),
                                    "nested deeper than " + std::to_string(_maxDepth) + " levels");
        _open.push_back({array, {}, 0});
    }
    bool Close(bool result) {
        _open.pop_back();
        return Value(result);
    }
    bool Value(bool result) {
        if (!_open.empty() && _open.back().array) ++_open.back().index;
        return result;
    }

    nlohmann::detail::json_sax_dom_parser<BasicJson> _dom;
    std::string_view _origin;
    std::size_t _maxDepth;
    std::vector<OpenContainer> _open;
};

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where and what.
std::string_view WithoutExceptionTag(std::string_view message) {
    if (const auto start = message.find("parse error"); start != std::string_view::npos)
        message.remove_prefix(start);
    else if (const auto end = message.find("] "); end != std::string_view::npos)
        message.remove_prefix(end + 2);
    return message;
}

}  // namespace

JsonDocumentError::JsonDocumentError(std::string origin, std::string pointer, const std::string& problem)
    : std::runtime_error(origin + (origin.empty() ? "" : ": ") + (pointer.empty() ? "" : pointer + ": ") +
                         problem),
      _origin(std::move(origin)),
      _pointer(std::move(pointer)) {}

template <class BasicJson>
BasicJson ParseJsonDocument(std::string_view text, std::string_view origin, std::size_t maxDepth) {
    try {
        // The SAX route, not parse() with a callback: the callback builder rescans the open array at
        // every element's end, which makes a long array of objects take quadratic time.
        BasicJson result;
        DepthLimitedBuilder<BasicJson> builder(result, origin, maxDepth);
        BasicJson::sax_parse(text.begin(), text.end(), &builder);
        return result;
    } catch (const typename BasicJson::exception& error) {
        // Not only syntax: a number too large for a double ("1e999") is an out_of_range error.
        throw JsonDocumentError(std::string(origin), {}, std::string(WithoutExceptionTag(error.what())));
    }
}

template nlohmann::json ParseJsonDocument<nlohmann::json>(std::string_view, std::string_view, std::size_t);
template nlohmann::ordered_json ParseJsonDocument<nlohmann::ordered_json>(std::string_view, std::string_view,
                                                                          std::size_t);

}  // namespace support
