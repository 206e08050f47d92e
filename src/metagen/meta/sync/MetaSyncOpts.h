#pragma once

#include <cstdint>

namespace metagen {

// Flags of a whole sync call tree.
enum class MetaSyncContextOpts : std::uint32_t {
    NONE = 0,
    // Records announce getWritableFieldsCount instead of getFieldsCount when written.
    USE_MASK = 1,
};

// Flags of one field's sync.
enum class MetaSyncFieldOpts : std::uint32_t {
    NONE = 0,
    // The field is neither read nor written.
    SKIP_NOT_IN_MASK = 1,
    // A failed read is logged and leaves the field as it was instead of raising.
    SKIP_OPTIONAL = 2,
};

constexpr MetaSyncFieldOpts operator|(MetaSyncFieldOpts a, MetaSyncFieldOpts b) {
    return static_cast<MetaSyncFieldOpts>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr MetaSyncFieldOpts operator&(MetaSyncFieldOpts a, MetaSyncFieldOpts b) {
    return static_cast<MetaSyncFieldOpts>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr MetaSyncFieldOpts operator~(MetaSyncFieldOpts a) {
    return static_cast<MetaSyncFieldOpts>(~static_cast<std::uint32_t>(a));
}
constexpr bool HasFlag(MetaSyncFieldOpts opts, MetaSyncFieldOpts flag) {
    return (opts & flag) == flag;
}
constexpr bool HasFlag(MetaSyncContextOpts opts, MetaSyncContextOpts flag) {
    return (static_cast<std::uint32_t>(opts) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

}  // namespace metagen
