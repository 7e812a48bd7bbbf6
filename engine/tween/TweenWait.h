// Lets a task wait for a tween:
//
//   co_await WaitForCompletion(Move(panel, shown, 0.3f));
//
// The wait ends at the first scheduler Step after the tween has ended, completed or killed (a
// killed tween would otherwise hold the task forever); an inactive handle ends it at once.
#pragma once

#include "engine/scene/CancellationToken.h"
#include "engine/scene/TaskWait.h"
#include "engine/tween/Tween.h"

namespace Velmora::Tweening {

inline Scenes::ConditionWait WaitForCompletion(Tween tween, Scenes::CancellationToken token = {}) {
    return Scenes::WaitUntil([tween] { return !tween.IsActive(); }, std::move(token));
}

}  // namespace Velmora::Tweening
