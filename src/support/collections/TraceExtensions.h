#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace support::Extensions {

namespace detail {
inline constexpr std::string_view NULL_TEXT = "<null>";

// The text of one element: pointers, smart pointers and optionals show what they hold, or "<null>";
// a character pointer is a C text.
template <class T>
std::string TraceText(const T& value) {
    return fmt::format("{}", value);
}
inline std::string TraceText(const char* value) {
    return value ? std::string(value) : std::string(NULL_TEXT);
}
template <class T>
std::string TraceText(const T* value) {
    return value ? TraceText(*value) : std::string(NULL_TEXT);
}
template <class T>
std::string TraceText(T* value) {
    return TraceText(static_cast<const T*>(value));
}
template <class T>
std::string TraceText(const std::optional<T>& value) {
    return value ? TraceText(*value) : std::string(NULL_TEXT);
}
template <class T>
std::string TraceText(const std::shared_ptr<T>& value) {
    return TraceText(value.get());
}
template <class T>
std::string TraceText(const std::unique_ptr<T>& value) {
    return TraceText(value.get());
}
}  // namespace detail

// The elements' texts joined by ", ", for logs; "<empty list>" for no elements. A null pointer or an
// empty optional shows as "<null>"; any other element needs a text form fmt can format.
template <class List>
std::string Trace(const List& list) {
    if (std::begin(list) == std::end(list)) return "<empty list>";
    std::string text;
    bool first = true;
    for (const auto& item : list) {
        if (!first) text += ", ";
        first = false;
        text += detail::TraceText(item);
    }
    return text;
}

// Each pair as key, separator, value, the pairs joined by ", "; the empty text for no pairs.
template <class Map>
std::string Trace(const Map& map, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) text += ", ";
        first = false;
        text += detail::TraceText(key);
        text += separator;
        text += detail::TraceText(value);
    }
    return text;
}

}  // namespace support::Extensions
