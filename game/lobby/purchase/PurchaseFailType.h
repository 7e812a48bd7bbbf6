// PurchaseFailType: why the shop refused a purchase.
#pragma once

#include <cstdint>

namespace Velmora::Purchase {

enum class PurchaseFailType : int32_t {
    NONE = 0,
    InsufficientMoney = 1,
    NotFillableSlot = 2,
};

}  // namespace Velmora::Purchase
