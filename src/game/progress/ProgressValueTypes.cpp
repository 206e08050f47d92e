/*
 * Rewrites stored progress values whose type differs from the one the record reads, so that a
 * later GetInt or GetString finds them. Integer keys are handled first, then the level sequence; a
 * missing key or a fitting type is passed over. The first value that can't be converted ends the
 * work with a description of the fault, and conversions made before it stay in the store.
 */
#include "game/progress/ProgressValueTypes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "game/progress/Save.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

// A whole 32-bit number written as decimal digits with an optional leading minus, and nothing else.
std::optional<std::int32_t> WholeNumberText(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "5x" parses as 5 and the end check
    // has to turn it down; "+5" and " 5" fail at once.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> WholeNumberFloat(float value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // As a float the largest 32-bit integer becomes 2147483648, one too big, hence >= there; the
    // minimum is exact, hence plain <. Outside this range the cast would be undefined.
    if (value < static_cast<float>(std::numeric_limits<std::int32_t>::min()) ||
        value >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string Described(const engine::PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("the text \"{}\"", *text);
    if (const auto* number = std::get_if<float>(&value))
        return fmt::format("the fractional number {}", *number);
    return fmt::format("the integer {}", std::get<std::int32_t>(value));
}

}  // namespace

std::optional<std::string> NormalizeProgressValueTypes(engine::Preferences& store) {
    const std::string_view integerKeys[] = {Save::COMPLETED_LEVELS_KEY, Save::COIN_KEY,
                                            Save::LEGACY_LEVEL_KEY};
    for (const std::string_view key : integerKeys) {
        const auto value = store.Get(key);
        if (!value || std::holds_alternative<std::int32_t>(*value)) continue;
        const auto* text = std::get_if<std::string>(&*value);
        // The value must be a float when it isn't text: integers were passed over above.
        const std::optional<std::int32_t> number =
            text ? WholeNumberText(*text) : WholeNumberFloat(std::get<float>(*value));
        if (!number) return fmt::format("\"{}\" holds {}, not a whole number", key, Described(*value));
        store.SetInt(key, *number);
        support::PlatformLog::Info(fmt::format("Preferences: \"{}\" held {}, read as the integer {}", key,
                                               Described(*value), *number));
    }
    if (const auto sequence = store.Get(Save::LEVEL_SEQUENCE_KEY);
        sequence && !std::holds_alternative<std::string>(*sequence)) {
        // An integer 7 becomes the one-id sequence "7"; a float is turned down, even 7.0.
        const auto* id = std::get_if<std::int32_t>(&*sequence);
        if (!id)
            return fmt::format("\"{}\" holds {}, not a level sequence", Save::LEVEL_SEQUENCE_KEY,
                               Described(*sequence));
        store.SetString(Save::LEVEL_SEQUENCE_KEY, std::to_string(*id));
        support::PlatformLog::Info(fmt::format("Preferences: \"{}\" held {}, read as the sequence \"{}\"",
                                               Save::LEVEL_SEQUENCE_KEY, Described(*sequence), *id));
    }
    return std::nullopt;
}

}  // namespace game
