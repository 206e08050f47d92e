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

// Tracks where the parser is, so that passing the limit can say where; throws at that moment.
template <class BasicJson>
class DepthGuard {
public:
    DepthGuard(std::string_view origin, std::size_t maxDepth) : _origin(origin), _maxDepth(maxDepth) {}

    bool operator()(int, typename BasicJson::parse_event_t event, BasicJson& parsed) {
        using Event = typename BasicJson::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                if (_open.size() >= _maxDepth)
                    throw JsonDocumentError(std::string(_origin), PointerOf(_open),
                                            "nested deeper than " + std::to_string(_maxDepth) + " levels");
                _open.push_back({event == Event::array_start, {}, 0});
                break;
            case Event::key:
                // Assigned in place, so the frame reuses its buffer from key to key.
                _open.back().key = parsed.template get_ref<const std::string&>();
                break;
            case Event::object_end:
            case Event::array_end:
                _open.pop_back();
                ElementDone();
                break;
            case Event::value:
                ElementDone();
                break;
        }
        return true;
    }

private:
    void ElementDone() {
        if (!_open.empty() && _open.back().array) ++_open.back().index;
    }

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
        return BasicJson::parse(text.begin(), text.end(), DepthGuard<BasicJson>(origin, maxDepth));
    } catch (const typename BasicJson::exception& error) {
        // Not only syntax: a number too large for a double ("1e999") is an out_of_range error.
        throw JsonDocumentError(std::string(origin), {}, std::string(WithoutExceptionTag(error.what())));
    }
}

template nlohmann::json ParseJsonDocument<nlohmann::json>(std::string_view, std::string_view, std::size_t);
template nlohmann::ordered_json ParseJsonDocument<nlohmann::ordered_json>(std::string_view, std::string_view,
                                                                          std::size_t);

}  // namespace support
