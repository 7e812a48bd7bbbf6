// SkillParticleType: which skill or dying effect a particle is, and so which kind of enemy died.
// One byte, because it sits in enemy spawn entries and remains that exist by the thousand; stored
// values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class SkillParticleType : uint8_t {
    Thunder = 0,
    Poison = 1,
    FireArrow = 2,
    LevelUp = 3,
    Dying = 4,
    Guardian = 5,
    DyingChest = 6,
    DyingCrabs = 7,
    DyingPlant = 8,
    DyingGolem = 9,
    DyingTurtle = 10,
};

}  // namespace Velmora::Enums
