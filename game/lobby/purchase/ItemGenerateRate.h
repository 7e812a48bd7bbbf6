// ItemGenerateRate: how many cards of one rarity the shop's rarity deck holds.
#pragma once

#include <cstdint>

#include "game/enums/LimbLevel.h"

namespace Velmora::Purchase {

struct ItemGenerateRate {
    Enums::LimbLevel limbLevel = Enums::LimbLevel::NONE;
    int32_t rate = 0;

    Enums::LimbLevel LimbLevel() const { return limbLevel; }
    int32_t Rate() const { return rate; }
};

}  // namespace Velmora::Purchase
