// PurchaseFail: tells the player why a purchase was refused (on the warning panel) and tells the
// lobby's listeners which refusal it was.
#pragma once

#include "engine/core/Event.h"
#include "game/lobby/purchase/PurchaseFailType.h"

namespace Velmora::Purchase {

class PurchaseFail {
public:
    static constexpr const char* NotFillableSlotMessage = "You don't have empty slot";
    static constexpr const char* InsufficientMoneyMessage = "You don't have enough gold";

    static inline Core::Event<> InsufficientMoney;
    static inline Core::Event<> NotFillableSlot;

    // NONE does nothing.
    void Fail(PurchaseFailType type);
};

}  // namespace Velmora::Purchase
