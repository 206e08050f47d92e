#pragma once

#include <string>
#include <string_view>

namespace support {

// The text part of a preferences store, for layers that must not know the engine (the data
// framework's save registry). Implementations decide when a change reaches the disk; callers treat
// a change as made at once.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    // The text at key; defaultValue when the key is missing or holds a value of another type.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    // Stores the text at key, replacing a value of any type. An implementation that cannot keep the
    // value reports that itself (a log line) and changes nothing.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Removes the key, or does nothing when it is missing.
    virtual void DeleteKey(std::string_view key) = 0;

protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;
};

}  // namespace support
