/*
 * Registers the Ease enumeration with the scene type registry, one pair of name and integer value
 * per curve, behind a flag that lets the work happen once per process. The strings and enumerators
 * are paired by hand, so a curve added to Ease needs its own pair here before its name can be
 * resolved through this table.
 */
#include "engine/tween/TweenTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace Velmora::Tweening {

void RegisterTweenTypes() {
    static std::once_flag once;
    // A thread that calls while another is registering waits for it, so the names are in place on
    // return; if registration throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        Scenes::TypeRegistry::Enum<Ease>({
            {"Linear", int64_t(Ease::Linear)},
            {"InSine", int64_t(Ease::InSine)}, {"OutSine", int64_t(Ease::OutSine)}, {"InOutSine", int64_t(Ease::InOutSine)},
            {"InQuad", int64_t(Ease::InQuad)}, {"OutQuad", int64_t(Ease::OutQuad)}, {"InOutQuad", int64_t(Ease::InOutQuad)},
            {"InCubic", int64_t(Ease::InCubic)}, {"OutCubic", int64_t(Ease::OutCubic)}, {"InOutCubic", int64_t(Ease::InOutCubic)},
            {"InQuart", int64_t(Ease::InQuart)}, {"OutQuart", int64_t(Ease::OutQuart)}, {"InOutQuart", int64_t(Ease::InOutQuart)},
            {"InQuint", int64_t(Ease::InQuint)}, {"OutQuint", int64_t(Ease::OutQuint)}, {"InOutQuint", int64_t(Ease::InOutQuint)},
            {"InExpo", int64_t(Ease::InExpo)}, {"OutExpo", int64_t(Ease::OutExpo)}, {"InOutExpo", int64_t(Ease::InOutExpo)},
            {"InCirc", int64_t(Ease::InCirc)}, {"OutCirc", int64_t(Ease::OutCirc)}, {"InOutCirc", int64_t(Ease::InOutCirc)},
            {"InElastic", int64_t(Ease::InElastic)}, {"OutElastic", int64_t(Ease::OutElastic)},
            {"InOutElastic", int64_t(Ease::InOutElastic)},
            {"InBack", int64_t(Ease::InBack)}, {"OutBack", int64_t(Ease::OutBack)}, {"InOutBack", int64_t(Ease::InOutBack)},
            {"InBounce", int64_t(Ease::InBounce)}, {"OutBounce", int64_t(Ease::OutBounce)},
            {"InOutBounce", int64_t(Ease::InOutBounce)},
        });
    });
}

}  // namespace Velmora::Tweening
