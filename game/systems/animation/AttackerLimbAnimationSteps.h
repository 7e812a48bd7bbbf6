// The two things the limb animation systems do to a limb each frame. Both write the controller's
// model back to its default, so a launch moment reaches CanRangeAttackerLimbData only when it is
// reported while the limb attacks, and at most once.
//
// A limb whose scene object has gone while its entity lives on (the handle reads null) is skipped
// whole: there is nothing to call and no model to read, so its CanRangeAttackerLimbData keeps what
// it had.
#pragma once

#include "game/components/LimbComponents.h"

namespace Velmora::Systems::AttackerLimbAnimationSteps {

inline void Attack(Components::AttackerLimbReferenceData& referenceData,
                   Components::CanRangeAttackerLimbData& canRangeAttackerLimbData) {
    Abstracts::Controllers::IAttackLimbController* reference = referenceData.Reference.Get();
    if (!reference) return;
    reference->StartAttackAnimation();
    const Abstracts::Controllers::RangeAttackModel model = reference->Model();
    canRangeAttackerLimbData.CanAttack = model.CanAttack;
    canRangeAttackerLimbData.FirstPosition = model.FirstPosition;
    reference->SetModel({});
}

inline void Idle(Components::AttackerLimbReferenceData& referenceData) {
    Abstracts::Controllers::IAttackLimbController* reference = referenceData.Reference.Get();
    if (!reference) return;
    reference->StopAttackAnimation();
    reference->SetModel({});
}

}  // namespace Velmora::Systems::AttackerLimbAnimationSteps
