/*
 * Registers the onboarding's components and steps with the TypeRegistry, pairing each field's name
 * with its member pointer. RegisterOnboardingTypes is the way in and does its work once; it calls
 * RegisterSteps for the step classes before it registers the manager that holds four of them.
 * Fields filled in while the lobby runs, such as the hands the manager gives its steps, are left
 * out.
 */
#include "game/lobby/onboarding/OnboardingTypes.h"

#include <mutex>

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingManager.h"
#include "game/lobby/onboarding/OnboardingMaskPanelTransformSetter.h"
#include "game/lobby/onboarding/OnboardingMessage.h"
#include "game/lobby/onboarding/OnboardingStatePurchaseSlot.h"

namespace Velmora::Onboarding {

namespace {

// The steps derive from OnboardingStateBase and not from Component, so they are registered through
// Record.
void RegisterSteps() {
    using Scenes::TypeRegistry;
    TypeRegistry::Record<OnboardingStateDefaultItem>("OnboardingStateDefaultItem")
        .Field("_meleeSlots", &OnboardingStateDefaultItem::_meleeSlots)
        .Field("_rangeSlots", &OnboardingStateDefaultItem::_rangeSlots);
    // onboardingHand has no entry here or in the merge step, since the manager supplies it; a
    // value for it cannot come through these records.
    TypeRegistry::Record<OnboardingStateFightButton>("OnboardingStateFightButton")
        .Field("_fightButton", &OnboardingStateFightButton::_fightButton)
        .Field("_fightButtonAreaTR", &OnboardingStateFightButton::_fightButtonAreaTR)
        .Field("messageAreaTR", &OnboardingStateFightButton::messageAreaTR)
        .Field("message", &OnboardingStateFightButton::message);
    // The order of the two slots matters: the hand slides from _mergeSlot1TR to _mergeSlot2TR, and
    // CanMerge gets the second slot's item first.
    TypeRegistry::Record<OnboardingStateMerge>("OnboardingStateMerge")
        .Field("_mergeAreaTR", &OnboardingStateMerge::_mergeAreaTR)
        .Field("_mergeSlot1TR", &OnboardingStateMerge::_mergeSlot1TR)
        .Field("_mergeSlot2TR", &OnboardingStateMerge::_mergeSlot2TR)
        .Field("messageAreaTR", &OnboardingStateMerge::messageAreaTR)
        .Field("message", &OnboardingStateMerge::message);
    // _purchaseArea takes the highlight, while the melee and range areas only place the first and
    // second hand.
    TypeRegistry::Record<OnboardingStatePurchaseItem>("OnboardingStatePurchaseItem")
        .Field("_purchaseButtonMeleeArea", &OnboardingStatePurchaseItem::_purchaseButtonMeleeArea)
        .Field("_purchaseButtonRangeArea", &OnboardingStatePurchaseItem::_purchaseButtonRangeArea)
        .Field("_purchaseArea", &OnboardingStatePurchaseItem::_purchaseArea)
        .Field("messageAreaTR", &OnboardingStatePurchaseItem::messageAreaTR)
        .Field("message", &OnboardingStatePurchaseItem::message);
    // Registers its own hand, unlike the other steps, because the manager has no member of this
    // type to give one to.
    TypeRegistry::Record<OnboardingStatePurchaseSlot>("OnboardingStatePurchaseSlot")
        .Field("_slots", &OnboardingStatePurchaseSlot::_slots)
        .Field("_onboardingHand", &OnboardingStatePurchaseSlot::_onboardingHand);
}

}  // namespace

void RegisterOnboardingTypes() {
    // Shared by all calls, so repeated or simultaneous calls register the types once, and a
    // simultaneous caller returns only after the registration is complete. If the lambda throws,
    // the flag stays unset and the next call runs it again from the top.
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        TypeRegistry::Component<OnboardingHand>("OnboardingHand").Field("_handTR", &OnboardingHand::_handTR);
        TypeRegistry::Component<OnboardingMaskPanelTransformSetter>("OnboardingMaskPanelTransformSetter")
            .Field("_maskPanelRTR", &OnboardingMaskPanelTransformSetter::_maskPanelRTR);
        TypeRegistry::Component<OnboardingMessage>("OnboardingMessage")
            .Field("onboardingMessageText", &OnboardingMessage::onboardingMessageText);
        // Comes before the manager, whose last four fields are steps held by value, so their
        // records are already made when those fields are added.
        RegisterSteps();
        // AtLeast(0) sets zero as the lowest starting gold. A new public field of the manager
        // needs its own entry in this chain to be registered; the private _states is run-time
        // state and has none.
        TypeRegistry::Component<OnboardingManager>("OnboardingManager")
            .Field("defaultMoeny", &OnboardingManager::defaultMoeny, FieldRange::AtLeast(0))
            .Field("maskPanelParentTR", &OnboardingManager::maskPanelParentTR)
            .Field("maskPanelTR", &OnboardingManager::maskPanelTR)
            .Field("onboardingMessage", &OnboardingManager::onboardingMessage)
            .Field("onboardingMaskPanelTransformSetter", &OnboardingManager::onboardingMaskPanelTransformSetter)
            .Field("_onboardingHand_1", &OnboardingManager::_onboardingHand_1)
            .Field("_onboardingHand_2", &OnboardingManager::_onboardingHand_2)
            .Field("fightButtonState", &OnboardingManager::fightButtonState)
            .Field("defaultItemState", &OnboardingManager::defaultItemState)
            .Field("mergeState", &OnboardingManager::mergeState)
            .Field("purchaseItemState", &OnboardingManager::purchaseItemState);
    });
}

}  // namespace Velmora::Onboarding
