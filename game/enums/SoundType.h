// SoundType: the key of every short sound the sound manager plays. The values are stored in data
// assets and travel in the pick-up events, so they must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class SoundType : int32_t {
    None = 0,
    FoodStep = 1,
    GameSkillSelect = 2,
    PlayerTakeDamage = 3,
    GuardianDamageDealt = 4,
    Thunder = 5,
    PoisonActivated = 6,
    PoisonDamage = 7,
    FireArrow = 8,
    DefenderActivated = 9,
    DefenderDeactivated = 10,
    DefenderDamageDealt = 11,
    ShieldActivated = 12,
    ShieldDeactivated = 13,
    ItemCollect = 14,
    GoldCollect = 15,
    ExperienceCollect = 16,
    EnemyDeath = 17,
    LevelUp = 18,
    UIClickButton = 19,
    UILimbSelect = 20,
    UILimbPutOnSlot = 21,
    UILimbMerge = 22,
    UILimbInfoPopup = 23,
    UIStartGame = 24,
    UISlotPurchase = 25,
    MeleePunch = 26,
    PlayerDeath = 27,
    InGameMusic = 28,
    Menu = 29,
};

}  // namespace Velmora::Enums
