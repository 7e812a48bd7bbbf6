// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the
// change applied. Scene files name them ("OutBack") once RegisterTweenTypes has run.
//
//   float share = Evaluate(Ease::OutQuad, 0.5f);  // 0.75
//
// Back, Elastic and some In curves leave [0, 1] on the way (InBack dips below 0 before it rises,
// OutBack passes 1 before it settles); every curve gives 0 at 0 and 1 at 1.
#pragma once

#include <cstdint>

namespace Velmora::Tweening {

enum class Ease : int32_t {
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

inline constexpr int EaseCount = int(Ease::InOutBounce) + 1;

// `t` is clamped to [0, 1]; a value outside the enumeration eases linearly.
float Evaluate(Ease ease, float t);

}  // namespace Velmora::Tweening
