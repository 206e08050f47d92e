#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace support {

// A ring of two scratch text buffers that keep their capacity, for building short-lived texts
// (log lines, keys) without allocating in steady state. Each Get or Concat takes the next buffer, so a
// result is valid until the second call after it. Process-wide, main thread only.
class TempStringBuffer {
public:
    static constexpr std::size_t RING_SIZE = 2;

    // The next buffer, emptied. Valid until the second Get or Concat after this one, or Reset.
    static std::string& Get();

    // The texts joined, built in the next buffer (the same lifetime as Get). A text may be a view of
    // an earlier result, even of the very buffer being reused.
    static std::string& Concat(std::string_view a, std::string_view b);
    static std::string& Concat(std::string_view a, std::string_view b, std::string_view c);
    static std::string& Concat(std::string_view a, std::string_view b, std::string_view c,
                               std::string_view d);

    // Empties both buffers, releases their memory and puts the ring at its first buffer; called
    // between worlds.
    static void Reset();

private:
    static std::string& ConcatAll(std::initializer_list<std::string_view> texts);
};

}  // namespace support
