/*
 * Computes easing values and slopes. Unit curves run from 0 to 1, Scaled and ScaledD clamp the
 * input and stretch a unit curve to start..end, and ENTRIES ties a curve's three function pointers
 * to its Ease number. Lookups by Ease go through Find, while the named Easing members are stamped
 * out by a macro. A new curve needs a unit function, its D partner, a table row at the enum's
 * position and a member line.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Every curve is written once from 0 to 1 (f) with its derivative (d); the start/end forms scale
// them.
constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2;
constexpr float LN2 = std::numbers::ln2_v<float>;
constexpr float BACK = 1.70158f;
// Larger because InOutBack halves its result; each half still passes its end by about 0.1.
constexpr float BACK_IN_OUT = BACK * 1.525f;
// 2.75 squared, so the first parabola of OutBounce reaches 1 at t = 1 / 2.75.
constexpr float BOUNCE = 7.5625f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;

float Pow2(float x) {
    return std::exp2(x);
}

float Linear(float t) {
    return t;
}
float LinearD(float) {
    return 1;
}

// A sine of rising frequency, faded by (1 - t)^2.2, is added to t, and the last factor falls from
// 2.2 to 1. At t = 1 the fade is 0 and the factor 1, so the curve ends at 1.
float Spring(float t) {
    return (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}
// Product rule on Spring, with g the sine's angle, b the fade and p the faded sine plus t. At t =
// 1 both p and pD are 1, which gives 1 * 1 - 1.2 = -0.2: the curve comes down onto its end from
// above.
float SpringD(float t) {
    const float g = PI * (0.2f * t + 2.5f * t * t * t * t);
    const float gD = PI * (0.2f + 10 * t * t * t);
    const float b = std::pow(1 - t, 2.2f);
    const float bD = -2.2f * std::pow(1 - t, 1.2f);
    const float p = std::sin(g) * b + t;
    const float pD = std::cos(g) * gD * b + std::sin(g) * bD + 1;
    return pD * (2.2f - 1.2f * t) - 1.2f * p;
}

float InQuad(float t) {
    return t * t;
}
float InQuadD(float t) {
    return 2 * t;
}
float OutQuad(float t) {
    return -t * (t - 2);
}
float OutQuadD(float t) {
    return 2 - 2 * t;
}
// Two half-size parabolas that meet at 0.5. For t = 0.75, u is 1.5 and w is 0.5, giving -0.5 *
// (0.5 * -1.5 - 1) = 0.875.
float InOutQuad(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u;
    const float w = u - 1;
    return -0.5f * (w * (w - 2) - 1);
}
float InOutQuadD(float t) {
    return t < 0.5f ? 4 * t : 4 * (1 - t);
}

float InCubic(float t) {
    return t * t * t;
}
float InCubicD(float t) {
    return 3 * t * t;
}
float OutCubic(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
float OutCubicD(float t) {
    return 3 * (t - 1) * (t - 1);
}
float InOutCubic(float t) {
    float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u;
    // Measures the second half from its end, so u runs from -1 to 0: t = 0.75 gives u = -0.5 and
    // 0.5 * (-0.125 + 2) = 0.9375.
    u -= 2;
    return 0.5f * (u * u * u + 2);
}
// The 2 from u = 2t cancels the curve's 0.5, leaving 3u^2; both halves give 3 at the middle.
float InOutCubicD(float t) {
    const float u = t < 0.5f ? 2 * t : 2 * t - 2;
    return 3 * u * u;
}

float InQuart(float t) {
    return t * t * t * t;
}
float InQuartD(float t) {
    return 4 * t * t * t;
}
float OutQuart(float t) {
    const float u = t - 1;
    return 1 - u * u * u * u;
}
float OutQuartD(float t) {
    const float u = t - 1;
    // u is between -1 and 0, so its cube is negative or zero and the minus sign keeps the slope
    // from going below 0.
    return -4 * u * u * u;
}
float InOutQuart(float t) {
    float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u * u;
    u -= 2;
    return -0.5f * (u * u * u * u - 2);
}
float InOutQuartD(float t) {
    if (t < 0.5f) return 4 * (2 * t) * (2 * t) * (2 * t);
    const float u = 2 * t - 2;
    return -4 * u * u * u;
}

float InQuint(float t) {
    return t * t * t * t * t;
}
float InQuintD(float t) {
    return 5 * t * t * t * t;
}
float OutQuint(float t) {
    const float u = t - 1;
    return u * u * u * u * u + 1;
}
float OutQuintD(float t) {
    const float u = t - 1;
    return 5 * u * u * u * u;
}
float InOutQuint(float t) {
    float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u * u * u;
    u -= 2;
    // An odd power keeps the sign of u, hence + 2 here where the even power in InOutQuart is
    // negated and takes - 2.
    return 0.5f * (u * u * u * u * u + 2);
}
float InOutQuintD(float t) {
    const float u = t < 0.5f ? 2 * t : 2 * t - 2;
    return 5 * u * u * u * u;
}

float InSine(float t) {
    return 1 - std::cos(t * HALF_PI);
}
float InSineD(float t) {
    return HALF_PI * std::sin(t * HALF_PI);
}
float OutSine(float t) {
    return std::sin(t * HALF_PI);
}
float OutSineD(float t) {
    return HALF_PI * std::cos(t * HALF_PI);
}
float InOutSine(float t) {
    return -0.5f * (std::cos(PI * t) - 1);
}
float InOutSineD(float t) {
    return HALF_PI * std::sin(PI * t);
}

// Exact at both ends, where the plain exponential misses by 2^-10.
float InExpo(float t) {
    return t == 0 ? 0 : Pow2(10 * (t - 1));
}
// Not snapped at t = 0 as the curve is: the slope there is 10 ln 2 / 1024, about 0.0068.
float InExpoD(float t) {
    return 10 * LN2 * Pow2(10 * (t - 1));
}
float OutExpo(float t) {
    return t == 1 ? 1 : 1 - Pow2(-10 * t);
}
float OutExpoD(float t) {
    return 10 * LN2 * Pow2(-10 * t);
}
float InOutExpo(float t) {
    // Without these two cases the ends would read about 0.0005 and 0.9995.
    if (t == 0) return 0;
    if (t == 1) return 1;
    const float u = 2 * t;
    if (u < 1) return 0.5f * Pow2(10 * (u - 1));
    return 0.5f * (2 - Pow2(-10 * (u - 1)));
}
float InOutExpoD(float t) {
    const float u = 2 * t;
    return u < 1 ? 10 * LN2 * Pow2(10 * (u - 1)) : 10 * LN2 * Pow2(-10 * (u - 1));
}

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
// The quarter circle stands upright at t = 1, so the slope grows without bound towards it and the
// division there gives infinity. OutCircD does the same at t = 0.
float InCircD(float t) {
    return t / std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    const float u = t - 1;
    return std::sqrt(1 - u * u);
}
float OutCircD(float t) {
    const float u = t - 1;
    return -u / std::sqrt(1 - u * u);
}
float InOutCirc(float t) {
    float u = 2 * t;
    if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return 0.5f * (std::sqrt(1 - u * u) + 1);
}
// The two quarter circles meet upright, so the infinite slope falls at t = 0.5.
float InOutCircD(float t) {
    float u = 2 * t;
    if (u < 1) return u / std::sqrt(1 - u * u);
    u -= 2;
    return -u / std::sqrt(1 - u * u);
}

// Four pieces of one parabola, moved along and up for ever smaller hops. The second has its low
// point, 0.75, at 1.5 / 2.75 and reaches 0.5 / 2.75 to either side, so its edges are at 7.5625 *
// 0.25 / 7.5625 + 0.75 = 1 and join its neighbours.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return BOUNCE * t * t;
    if (t < 2 / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return BOUNCE * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return BOUNCE * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return BOUNCE * u * u + 0.984375f;
}
// The slope jumps where two hops meet, and the strict comparisons pick the later hop: at t = 1 /
// 2.75 it goes from 5.5 to -2.75.
float OutBounceD(float t) {
    if (t < 1 / 2.75f) return 2 * BOUNCE * t;
    if (t < 2 / 2.75f) return 2 * BOUNCE * (t - 1.5f / 2.75f);
    if (t < 2.5f / 2.75f) return 2 * BOUNCE * (t - 2.25f / 2.75f);
    return 2 * BOUNCE * (t - 2.625f / 2.75f);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
// The minus from 1 - f and the one from the inner 1 - t cancel, so no sign is needed.
float InBounceD(float t) {
    return OutBounceD(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
}
float InOutBounceD(float t) {
    return t < 0.5f ? InBounceD(2 * t) : OutBounceD(2 * t - 1);
}

// Below 0 until t reaches BACK / (BACK + 1), about 0.63.
float InBack(float t) {
    return t * t * ((BACK + 1) * t - BACK);
}
float InBackD(float t) {
    return 3 * (BACK + 1) * t * t - 2 * BACK * t;
}
float OutBack(float t) {
    const float u = t - 1;
    return u * u * ((BACK + 1) * u + BACK) + 1;
}
float OutBackD(float t) {
    const float u = t - 1;
    return 3 * (BACK + 1) * u * u + 2 * BACK * u;
}
float InOutBack(float t) {
    float u = 2 * t;
    if (u < 1) return 0.5f * (u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT));
    u -= 2;
    return 0.5f * (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2);
}
float InOutBackD(float t) {
    float u = 2 * t;
    if (u < 1) return 3 * (BACK_IN_OUT + 1) * u * u - 2 * BACK_IN_OUT * u;
    u -= 2;
    return 3 * (BACK_IN_OUT + 1) * u * u + 2 * BACK_IN_OUT * u;
}

// A decaying sine of the given period; the quarter-period shift starts it at a crest.
float ElasticWave(float x, float period) {
    return std::sin((x - period / 4) * 2 * PI / period);
}
// At x = 0 the wave is at -1 and this slope is 0.
float ElasticWaveD(float x, float period) {
    return std::cos((x - period / 4) * 2 * PI / period) * 2 * PI / period;
}
float InElastic(float t) {
    // The decay still leaves 2^-10 of the wave's height at t = 0, so the ends are returned
    // directly.
    if (t == 0 || t == 1) return t;
    return -Pow2(10 * (t - 1)) * ElasticWave(t - 1, ELASTIC_PERIOD);
}
float InElasticD(float t) {
    const float e = Pow2(10 * (t - 1));
    return -(10 * LN2 * e * ElasticWave(t - 1, ELASTIC_PERIOD) + e * ElasticWaveD(t - 1, ELASTIC_PERIOD));
}
float OutElastic(float t) {
    // At t = 1 the formula alone would give about 1.0005.
    if (t == 0 || t == 1) return t;
    return Pow2(-10 * t) * ElasticWave(t, ELASTIC_PERIOD) + 1;
}
float OutElasticD(float t) {
    const float e = Pow2(-10 * t);
    return -10 * LN2 * e * ElasticWave(t, ELASTIC_PERIOD) + e * ElasticWaveD(t, ELASTIC_PERIOD);
}
float InOutElastic(float t) {
    if (t == 0 || t == 1) return t;
    // The sign of u chooses the half. At u = 0 the wave is -1, so the second half starts at 0.5 *
    // -1 + 1 = 0.5, where the first one ends.
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * Pow2(10 * u) * ElasticWave(u, ELASTIC_IN_OUT_PERIOD);
    return 0.5f * Pow2(-10 * u) * ElasticWave(u, ELASTIC_IN_OUT_PERIOD) + 1;
}
float InOutElasticD(float t) {
    const float u = 2 * t - 1;
    if (u < 0) {
        const float e = Pow2(10 * u);
        return -(10 * LN2 * e * ElasticWave(u, ELASTIC_IN_OUT_PERIOD) +
                 e * ElasticWaveD(u, ELASTIC_IN_OUT_PERIOD));
    }
    const float e = Pow2(-10 * u);
    return -10 * LN2 * e * ElasticWave(u, ELASTIC_IN_OUT_PERIOD) + e * ElasticWaveD(u, ELASTIC_IN_OUT_PERIOD);
}

using Unit = float (*)(float);
// Named apart: inside Easing's members, Linear names the member.
constexpr Unit LINEAR_UNIT = &Linear;

// Taking F as a template argument gives a plain function per curve, whose address fits
// EasingCurve. Input outside 0..1 holds at the nearer end.
template <Unit F>
float Scaled(float start, float end, float value) {
    return start + (end - start) * F(std::clamp(value, 0.0f, 1.0f));
}
// start drops out and the range scales the slope: InQuadD at 0.5 is 1, so over 10..20 the result
// is 10. Outside 0..1 this returns the slope at the nearer end, not 0.
template <Unit D>
float ScaledD(float start, float end, float value) {
    return (end - start) * D(std::clamp(value, 0.0f, 1.0f));
}

// One table row: unit serves Evaluate, which needs no range, and the other two are handed out by
// Curve and Derivative.
struct Entry {
    Unit unit;
    EasingCurve curve;
    EasingCurve derivative;
};

// Pasting D onto the name makes a curve without a derivative function fail to compile. A row in
// the wrong place still compiles, so the order has to be kept by hand.
#define DW_EASE_ENTRY(F)                 \
    Entry {                              \
        &F, &Scaled<&F>, &ScaledD<&F##D> \
    }

// In the order of Ease.
constexpr std::array<Entry, EASE_COUNT> ENTRIES = {
    DW_EASE_ENTRY(InQuad),     DW_EASE_ENTRY(OutQuad),      DW_EASE_ENTRY(InOutQuad),
    DW_EASE_ENTRY(InCubic),    DW_EASE_ENTRY(OutCubic),     DW_EASE_ENTRY(InOutCubic),
    DW_EASE_ENTRY(InQuart),    DW_EASE_ENTRY(OutQuart),     DW_EASE_ENTRY(InOutQuart),
    DW_EASE_ENTRY(InQuint),    DW_EASE_ENTRY(OutQuint),     DW_EASE_ENTRY(InOutQuint),
    DW_EASE_ENTRY(InSine),     DW_EASE_ENTRY(OutSine),      DW_EASE_ENTRY(InOutSine),
    DW_EASE_ENTRY(InExpo),     DW_EASE_ENTRY(OutExpo),      DW_EASE_ENTRY(InOutExpo),
    DW_EASE_ENTRY(InCirc),     DW_EASE_ENTRY(OutCirc),      DW_EASE_ENTRY(InOutCirc),
    DW_EASE_ENTRY(Linear),     DW_EASE_ENTRY(Spring),       DW_EASE_ENTRY(InBounce),
    DW_EASE_ENTRY(OutBounce),  DW_EASE_ENTRY(InOutBounce),  DW_EASE_ENTRY(InBack),
    DW_EASE_ENTRY(OutBack),    DW_EASE_ENTRY(InOutBack),    DW_EASE_ENTRY(InElastic),
    DW_EASE_ENTRY(OutElastic), DW_EASE_ENTRY(InOutElastic),
};

#undef DW_EASE_ENTRY

// The enum's base type is unsigned, so one comparison covers the values 32 to 255 that a cast
// could produce.
const Entry* Find(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < ENTRIES.size() ? &ENTRIES[index] : nullptr;
}

}  // namespace

// Straight to the curves, not through the table, so that a test comparing the two sees the table's
// order.
#define DW_EASE_MEMBERS(NAME, UNIT)                              \
    float Easing::NAME(float start, float end, float value) {    \
        return Scaled<&::engine::UNIT>(start, end, value);       \
    }                                                            \
    float Easing::NAME##D(float start, float end, float value) { \
        return ScaledD<&::engine::UNIT##D>(start, end, value);   \
    }

// The macro's ::engine:: prefix reaches the one-argument curves; inside a member, plain Linear or
// Spring would find the three-argument member instead.
DW_EASE_MEMBERS(Linear, Linear)
DW_EASE_MEMBERS(Spring, Spring)
DW_EASE_MEMBERS(EaseInQuad, InQuad)
DW_EASE_MEMBERS(EaseOutQuad, OutQuad)
DW_EASE_MEMBERS(EaseInOutQuad, InOutQuad)
DW_EASE_MEMBERS(EaseInCubic, InCubic)
DW_EASE_MEMBERS(EaseOutCubic, OutCubic)
DW_EASE_MEMBERS(EaseInOutCubic, InOutCubic)
DW_EASE_MEMBERS(EaseInQuart, InQuart)
DW_EASE_MEMBERS(EaseOutQuart, OutQuart)
DW_EASE_MEMBERS(EaseInOutQuart, InOutQuart)
DW_EASE_MEMBERS(EaseInQuint, InQuint)
DW_EASE_MEMBERS(EaseOutQuint, OutQuint)
DW_EASE_MEMBERS(EaseInOutQuint, InOutQuint)
DW_EASE_MEMBERS(EaseInSine, InSine)
DW_EASE_MEMBERS(EaseOutSine, OutSine)
DW_EASE_MEMBERS(EaseInOutSine, InOutSine)
DW_EASE_MEMBERS(EaseInExpo, InExpo)
DW_EASE_MEMBERS(EaseOutExpo, OutExpo)
DW_EASE_MEMBERS(EaseInOutExpo, InOutExpo)
DW_EASE_MEMBERS(EaseInCirc, InCirc)
DW_EASE_MEMBERS(EaseOutCirc, OutCirc)
DW_EASE_MEMBERS(EaseInOutCirc, InOutCirc)
DW_EASE_MEMBERS(EaseInBounce, InBounce)
DW_EASE_MEMBERS(EaseOutBounce, OutBounce)
DW_EASE_MEMBERS(EaseInOutBounce, InOutBounce)
DW_EASE_MEMBERS(EaseInBack, InBack)
DW_EASE_MEMBERS(EaseOutBack, OutBack)
DW_EASE_MEMBERS(EaseInOutBack, InOutBack)
DW_EASE_MEMBERS(EaseInElastic, InElastic)
DW_EASE_MEMBERS(EaseOutElastic, OutElastic)
DW_EASE_MEMBERS(EaseInOutElastic, InOutElastic)

#undef DW_EASE_MEMBERS

EasingCurve Easing::Curve(Ease ease) {
    const Entry* entry = Find(ease);
    return entry ? entry->curve : nullptr;
}

EasingCurve Easing::Derivative(Ease ease) {
    const Entry* entry = Find(ease);
    return entry ? entry->derivative : nullptr;
}

// Calls the unit curve directly, so it has to clamp value itself.
float Easing::Evaluate(Ease ease, float value) {
    const Entry* entry = Find(ease);
    return (entry ? entry->unit : LINEAR_UNIT)(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace engine
