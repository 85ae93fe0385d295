/*
 * Computes easing curves and converts between a curve and its name. Evaluate clamps the time,
 * finds the curve's family from its place in the enum and hands over to that family's function,
 * which then picks the In, Out or InOut form. The work is done in double and narrowed to float at
 * the end. The order of the enum therefore matters throughout: the family tests, the power
 * arithmetic and the name table all depend on it.
 */
#include "platform/core/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;            // 10% overshoot, the curve everyone uses
constexpr double kBackInOut = kBack * 1.525;
// Multiplied by t * 10 this gives the sine a period of 0.3 of the tween; the InOut form, with 20 *
// t, has 0.225.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Indexed by the enum's value, so both must keep the same order. Too few names here would still
// compile and leave empty entries at the end.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",     "InSine",     "OutSine",      "InOutSine",   "InQuad",     "OutQuad",   "InOutQuad", "InCubic",
    "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",    "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint",
    "InExpo",     "OutExpo",    "InOutExpo",    "InCirc",      "OutCirc",    "InOutCirc", "InElastic", "OutElastic",
    "InOutElastic", "InBack",   "OutBack",      "InOutBack",   "InBounce",   "OutBounce", "InOutBounce"};

// Four parabolas that meet at 1, where the bounces land. At t = 1 / 2.75 the first gives 7.5625 /
// 7.5625 = 1; the later ones dip to 0.75, 0.9375 and 0.984375 at their centres.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    auto arc = [&](double centre, double top) { return n * (t - centre) * (t - centre) + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
    return arc(2.625 / d, 0.984375);
}

// The power curves share one shape: In is t^n, Out mirrors it, InOut joins the halves.
double InPow(double t, int n) { return std::pow(t, n); }
double OutPow(double t, int n) { return 1 - std::pow(1 - t, n); }
// The halves meet at 0.5: for n = 2 and t = 0.5 the left form gives 2 * 0.25 and the right 1 - 1 /
// 2.
double InOutPow(double t, int n) {
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

double Sine(Ease e, double t) {
    switch (e) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        default: return -(std::cos(kPi * t) - 1) / 2;
    }
}

double Expo(Ease e, double t) {
    // The exponential never reaches its ends on its own.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::InExpo: return std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
        default: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    }
}

// Needs t within 0..1, which Evaluate ensures; outside it a square root could get a negative
// argument and give NaN.
double Circ(Ease e, double t) {
    switch (e) {
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        default:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    }
}

double Elastic(Ease e, double t) {
    if (t <= 0) return 0;
    // Without this exact end OutElastic would stop near 1.0005, as its swing has not quite died
    // out.
    if (t >= 1) return 1;
    switch (e) {
        case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        default:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
    }
}

// The squared term pulls against the cubed one, which causes the overshoot: InBack at t = 0.5 is
// about 0.338 - 0.425 = -0.088.
double Back(Ease e, double t) {
    switch (e) {
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        default:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    }
}

double Bounce(Ease e, double t) {
    switch (e) {
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at double speed and half height, the first one mirrored.
        default: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
}

double Power(Ease e, double t) {
    // InQuad .. InOutQuint come in threes, from power 2 up.
    const int index = static_cast<int>(e) - static_cast<int>(Ease::InQuad);
    // InOutQuart has index 8, so the power is 2 + 8 / 3 = 4 and the remainder 2 selects the InOut
    // form.
    const int power = 2 + index / 3;
    switch (index % 3) {
        case 0: return InPow(t, power);
        case 1: return OutPow(t, power);
        default: return InOutPow(t, power);
    }
}
}  // namespace

float Evaluate(Ease ease, float t) {
    const double x = std::clamp(static_cast<double>(t), 0.0, 1.0);
    double y;
    // Each test names the last curve of its family, so the tests must stay in enum order.
    if (ease == Ease::Linear) y = x;
    else if (ease <= Ease::InOutSine) y = Sine(ease, x);
    else if (ease <= Ease::InOutQuint) y = Power(ease, x);
    else if (ease <= Ease::InOutExpo) y = Expo(ease, x);
    else if (ease <= Ease::InOutCirc) y = Circ(ease, x);
    else if (ease <= Ease::InOutElastic) y = Elastic(ease, x);
    else if (ease <= Ease::InOutBack) y = Back(ease, x);
    else if (ease <= Ease::InOutBounce) y = Bounce(ease, x);
    else y = x;  // a value outside the enum (damaged data) moves evenly
    return static_cast<float>(y);
}

std::string_view EaseName(Ease ease) {
    // A negative value turns into a huge index here, so it also falls back to "Linear".
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

bool ParseEase(std::string_view name, Ease& out) {
    auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return false;
    // The position in the table is the enum's value; the match is exact, including case.
    out = static_cast<Ease>(it - kNames.begin());
    return true;
}

}  // namespace platform
