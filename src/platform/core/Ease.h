#pragma once
// The standard (Penner) easing curves: each maps the share of a tween's time that has
// passed (0..1) to the share of the way it has come. Every curve starts at 0 and ends at 1;
// Back and Elastic overshoot in between.
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when none is set: the usual tween libraries' default.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// A sequence moves along its own timeline evenly unless told otherwise; the tweens inside
// keep their own curves.
inline constexpr Ease kDefaultSequenceEase = Ease::Linear;

// `t` is clamped to 0..1.
float Evaluate(Ease ease, float t);

// The curve's name as written in the enum ("InOutBounce"), for logs and authored data.
std::string_view EaseName(Ease ease);
// Reads a name written by EaseName; false (and `out` untouched) for an unknown one.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace platform
