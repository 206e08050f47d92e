/*
 * Reads a safe area setting from text, either the notch keyword or four pixel insets, and later
 * turns it into insets for a given screen. Parse answers a message instead of an option when the
 * text does not fit.
 */
#include "engine/ui/SafeAreaOption.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::variant<SafeAreaOption, std::string> SafeAreaOption::Parse(std::string_view text) {
    SafeAreaOption option;
    if (text == PHONE_NOTCH) {
        option._phoneNotch = true;
        return option;
    }
    std::int32_t* const parts[] = {&option._fixed.top, &option._fixed.bottom, &option._fixed.left,
                                   &option._fixed.right};
    std::size_t count = 0;
    bool good = true;
    // Using <= gives a trailing comma one more, empty part, so "1,2,3,4," fails, as does empty
    // text.
    for (std::size_t start = 0; good && start <= text.size(); ++count) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // The count is tested before parts[count] is used. The minus sign is refused here because
        // from_chars would accept it, even as "-0".
        good = count < 4 && comma > start && text[start] != '-';
        if (good) {
            const char* past = text.data() + comma;
            const auto [stop, error] = std::from_chars(text.data() + start, past, *parts[count]);
            // Requiring stop to reach the comma rejects leftovers such as "12px".
            good = error == std::errc() && stop == past && *parts[count] <= 100000;
        }
        start = comma + 1;
    }
    if (!good || count != 4) {
        return "expected TOP,BOTTOM,LEFT,RIGHT in whole pixels (0 to 100000) or \"" +
               std::string(PHONE_NOTCH) + "\", got \"" + std::string(text) + "\"";
    }
    return option;
}

SafeAreaInsets SafeAreaOption::InsetsFor(std::int32_t, std::int32_t height) const {
    if (!_phoneNotch) return _fixed;
    const float h = static_cast<float>(height);
    return {static_cast<std::int32_t>(std::lround(h * PHONE_NOTCH_TOP)),
            static_cast<std::int32_t>(std::lround(h * PHONE_NOTCH_BOTTOM)), 0, 0};
}

}  // namespace engine
