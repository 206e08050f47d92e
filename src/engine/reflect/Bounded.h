#pragma once

#include <string_view>

namespace engine {

// A designer-set number that templates must keep within bounds: a value outside them is an error
// naming the file and field ("Fx/Wake.json: /components/0/rate: expected a number >= 0, got -3").
// Code may still assign any value; the component using it decides what an out-of-range value does.
// `Bounds` gives `static constexpr bool Accepts(double)` and `static constexpr std::string_view
// EXPECTED`, the range as an error names it.
template <class T, class Bounds>
class Bounded {
public:
    using Value = T;
    using Limits = Bounds;

    constexpr Bounded() = default;
    constexpr Bounded(T value) : _value(value) {}

    constexpr operator T() const { return _value; }
    constexpr T Get() const { return _value; }

private:
    T _value{};
};

// Common bounds.
struct NonNegative {
    static constexpr bool Accepts(double value) { return value >= 0; }
    static constexpr std::string_view EXPECTED = ">= 0";
};
struct Positive {
    static constexpr bool Accepts(double value) { return value > 0; }
    static constexpr std::string_view EXPECTED = "> 0";
};
struct UnitInterval {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= 1; }
    static constexpr std::string_view EXPECTED = "in 0..1";
};

}  // namespace engine
