#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "support/random/Random.h"

namespace support::Extensions {

// A uniformly chosen element, from one draw of the global generator (Random::Range(0, size)); an empty
// list answers none and draws nothing. The list must hold fewer than 2^31 elements.
template <class T>
std::optional<T> RandomValue(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(list.size())))];
}

// Reorders the list so that no element stays in its place (each position i from the last down to 1
// is swapped with a position drawn in 0 .. i-1). A seed >= 0 seeds the global generator first, so the
// order is repeatable; a negative seed draws from its current state. Either way the generator's state
// is restored afterwards: the global sequence is untouched, so two unseeded shuffles in a row give
// the same order. Lists of 0 or 1 elements are left alone. The list must hold fewer than 2^31 elements.
template <class T>
void Shuffle(std::vector<T>& list, std::int32_t seed) {
    const Random::State saved = Random::GetState();
    if (seed >= 0) Random::Seed(seed);
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(i)));
        std::swap(list[i], list[j]);
    }
    Random::SetState(saved);
}

}  // namespace support::Extensions
