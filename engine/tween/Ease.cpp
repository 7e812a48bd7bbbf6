/*
 * Computes easing curves as pure functions of a progress value, with no state between calls.
 * Evaluate clamps the progress and then picks one closed formula per curve. The power and bounce
 * families share helpers, and several curves are mirrored or halved forms of another. In the
 * in-out curves both halves must give 0.5 at t = 0.5, or the motion would jump there.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Tweening {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;
// One oscillation of the elastic curves takes 0.3 of the tween (0.45 for the in-out one, which
// squeezes two halves into the same length).
constexpr float ElasticStep = 2.0f * Pi / 3.0f;
constexpr float InOutElasticStep = 2.0f * Pi / 4.5f;

// Four parabolas that touch 1 where they meet. As n is d squared, each is (2.75t - k)^2 plus a
// floor: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375, both 1.
// Changing one constant alone opens a gap.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// 1 - (1 - t)^n, and the in-out form of t^n.
float OutPow(float t, int n) { return 1.0f - std::pow(1.0f - t, float(n)); }
// The first half is (2t)^n / 2, written with the factor pulled out. For n = 3 at t = 0.5 the two
// branches agree: 4 * 0.125 = 0.5 and 1 - 1 / 2 = 0.5.
float InOutPow(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, float(n - 1)) * std::pow(t, float(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, float(n)) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Also keeps the square roots of the Circ curves from going negative, and lets the exact
    // comparisons with 0 and 1 below catch out-of-range progress. NaN passes through unchanged.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // The power alone would give 2^-10, about 0.001, at t = 0, so the end is returned exactly;
        // OutExpo has the same gap at t = 1.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        // At t = 1 the sine's argument is -0.75 * 2pi / 3 = -pi / 2, which makes the result 1. At
        // t = 0 the formula would leave about -0.0005, hence the early return.
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ElasticStep);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ElasticStep) + 1.0f;
        case Ease::InOutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            // At t = 0.5 the argument is -1.125 * 2pi / 4.5 = -pi / 2, so both branches give 0.5.
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * InOutElasticStep)) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * InOutElasticStep) / 2.0f + 1.0f;
        case Ease::InBack: {
            constexpr float c = BackOvershoot;
            return (c + 1.0f) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = BackOvershoot;
            // InBack mirrored: u runs from -1 to 0, and at u = -1 the sum is 1 - (c + 1) + c = 0.
            const float u = t - 1.0f;
            return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // The overshoot is scaled so that each half dips as far as the plain curves do.
            constexpr float c = BackOvershoot * 1.525f;
            // u runs from 0 to 2, so each half spans a full unit; at u = 1 both branches give 0.5.
            const float u = 2.0f * t;
            return t < 0.5f ? u * u * ((c + 1.0f) * u - c) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a whole bounce at half height, the first one reversed; OutBounce(0)
            // = 0 makes them meet at 0.5.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached when the number matches no enumerator, for example after a cast from an integer.
    return t;
}

}  // namespace Velmora::Tweening
