/*
 * Names the easing curves and declares the functions that compute them. Ease is the compact value,
 * EnumNames pairs its values with text, and Easing offers two routes to the same equations: direct
 * calls by name, or a lookup by Ease that returns an EasingCurve pointer for the value or the
 * slope. Evaluate is the shorter path for a plain 0-to-1 result. The order of Ease is a contract
 * with the table behind those lookups, which is indexed by number.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/EnumCodec.h"

namespace engine {

// The named easing curves, numbered 0..31 in this order; templates name them by these names.
enum class Ease : std::uint8_t {
    // In starts slowly, Out ends slowly and InOut does both: at 0.5 the three quadratic curves
    // read 0.25, 0.75 and 0.5.
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    // Higher powers stay near the start for longer: at 0.5 the In curves read 0.125 for cubic,
    // 0.0625 for quart and 0.03125 for quint.
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    // Number 21, between the Circ and Bounce groups, so the groups of three do not run through the
    // whole enumeration.
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

// Sizes the lookup table, so it must grow with the enumeration. Raising it without adding table
// rows would leave null function pointers at the end.
inline constexpr std::int32_t EASE_COUNT = 32;

// The argument is unnamed because its type alone picks this overload. Values stand beside their
// names, so the pairing does not depend on row order, but a new enumerator needs its own row: the
// array's size is deduced, not checked against EASE_COUNT.
constexpr auto EnumNames(Ease) {
    return std::to_array<EnumName<Ease>>({
        {Ease::EaseInQuad, "EaseInQuad"},
        {Ease::EaseOutQuad, "EaseOutQuad"},
        {Ease::EaseInOutQuad, "EaseInOutQuad"},
        {Ease::EaseInCubic, "EaseInCubic"},
        {Ease::EaseOutCubic, "EaseOutCubic"},
        {Ease::EaseInOutCubic, "EaseInOutCubic"},
        {Ease::EaseInQuart, "EaseInQuart"},
        {Ease::EaseOutQuart, "EaseOutQuart"},
        {Ease::EaseInOutQuart, "EaseInOutQuart"},
        {Ease::EaseInQuint, "EaseInQuint"},
        {Ease::EaseOutQuint, "EaseOutQuint"},
        {Ease::EaseInOutQuint, "EaseInOutQuint"},
        {Ease::EaseInSine, "EaseInSine"},
        {Ease::EaseOutSine, "EaseOutSine"},
        {Ease::EaseInOutSine, "EaseInOutSine"},
        {Ease::EaseInExpo, "EaseInExpo"},
        {Ease::EaseOutExpo, "EaseOutExpo"},
        {Ease::EaseInOutExpo, "EaseInOutExpo"},
        {Ease::EaseInCirc, "EaseInCirc"},
        {Ease::EaseOutCirc, "EaseOutCirc"},
        {Ease::EaseInOutCirc, "EaseInOutCirc"},
        {Ease::Linear, "Linear"},
        {Ease::Spring, "Spring"},
        {Ease::EaseInBounce, "EaseInBounce"},
        {Ease::EaseOutBounce, "EaseOutBounce"},
        {Ease::EaseInOutBounce, "EaseInOutBounce"},
        {Ease::EaseInBack, "EaseInBack"},
        {Ease::EaseOutBack, "EaseOutBack"},
        {Ease::EaseInOutBack, "EaseInOutBack"},
        {Ease::EaseInElastic, "EaseInElastic"},
        {Ease::EaseOutElastic, "EaseOutElastic"},
        {Ease::EaseInOutElastic, "EaseInOutElastic"},
    });
}

// A curve (start, end, value) -> start..end for value in 0..1, or its derivative with respect to
// value.
using EasingCurve = float (*)(float start, float end, float value);

// The one set of easing equations, shared by the tween engine and by game code. Every curve maps
// value 0 to start and value 1 to end (Back and Elastic overshoot on the way); value is clamped to
// 0..1 first. Each curve has a derivative named with the suffix D.
struct Easing {
    // The range may also fall: Linear(20, 10, 0.25) gives 17.5.
    static float Linear(float start, float end, float value);
    // Rises past end and comes back down onto it at value 1.
    static float Spring(float start, float end, float value);
    // EaseInQuad(10, 20, 0.5) is 10 + 10 * 0.25 = 12.5.
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    // First reaches end at value 1 / 2.75, about 0.36, then drops back three times, by 1/4, 1/16
    // and 1/64 of the range.
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    // Moves away from end first: EaseInBack(0, 100, 0.42) is about -10.
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    static float EaseInElastic(float start, float end, float value);
    // EaseOutElastic(0, 100, 0.15) is about 135: the wave is at its top while the decay factor is
    // 2^-1.5, about 0.35.
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    // Slopes carry the factor end - start, so LinearD(10, 20, value) is 10 and a falling range
    // turns the sign round.
    static float LinearD(float start, float end, float value);
    static float SpringD(float start, float end, float value);
    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    static float EaseInOutSineD(float start, float end, float value);
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    // Over a range that is not empty the slope is infinite at value 1; for EaseOutCircD that
    // happens at 0 and for EaseInOutCircD at 0.5.
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);

    // The curve of that name, or its derivative; null for a value outside the enumeration.
    static EasingCurve Curve(Ease ease);
    // The slope is per unit of value, not of time: when value is elapsed time over a duration,
    // divide by that duration to get a speed.
    static EasingCurve Derivative(Ease ease);
    // The curve from 0 to 1 at value, for the tween engine: Curve(ease)(0, 1, value). An unknown
    // ease reads as Linear.
    static float Evaluate(Ease ease, float value);
};

}  // namespace engine
