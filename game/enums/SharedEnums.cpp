/*
 * Binds enumerator names to their stored integers in the scene TypeRegistry, one table per enum,
 * each passing through a check that skips enums already present. The tables are written out by
 * hand, so an enumerator added or renamed in its header needs the same change here before files
 * can use the name.
 */
#include "game/enums/SharedEnums.h"

#include "engine/scene/TypeRegistry.h"
#include "game/enums/BuffType.h"
#include "game/enums/ExpCollectableType.h"
#include "game/enums/LimbLevel.h"
#include "game/enums/LimbType.h"
#include "game/enums/SkillParticleType.h"
#include "game/enums/UltiCollectableType.h"

namespace Velmora::Enums {

namespace {

template <class E>
void RegisterOnce(std::initializer_list<std::pair<std::string_view, int64_t>> values) {
    // The lookup goes by the C++ type, so ExpCollectableType and LimbLevel stay separate entries
    // although both run from 0 to 3.
    if (!Scenes::TypeRegistry::FindEnum(typeid(E))) Scenes::TypeRegistry::Enum<E>(values);
}

}  // namespace

void RegisterSharedEnums() {
    RegisterOnce<ExpCollectableType>({{"None", 0}, {"Common", 1}, {"Rare", 2}, {"Legend", 3}});
    RegisterOnce<LimbLevel>({{"NONE", 0}, {"Common", 1}, {"Rare", 2}, {"Legend", 3}});
    RegisterOnce<LimbType>({{"NONE", 0},
                            {"Melee", 1},
                            {"Range", 2},
                            {"Defense", 3},
                            {"Special", 4},
                            {"RangeStart", 5},
                            {"Thunder", 6},
                            {"FireArrow", 7},
                            {"Poison", 8},
                            {"Guardian", 9}});
    RegisterOnce<BuffType>(
        {{"Health", 0}, {"AttackDamage", 1}, {"AttackSpeed", 2}, {"MovementSpeed", 3}, {"MagnetPower", 4}});
    RegisterOnce<SkillParticleType>({{"Thunder", 0},
                                     {"Poison", 1},
                                     {"FireArrow", 2},
                                     {"LevelUp", 3},
                                     {"Dying", 4},
                                     {"Guardian", 5},
                                     {"DyingChest", 6},
                                     {"DyingCrabs", 7},
                                     {"DyingPlant", 8},
                                     {"DyingGolem", 9},
                                     {"DyingTurtle", 10}});
    // None is -1 here, so a stored 0 reads as Bomb, while a 0 in the ExpCollectableType table
    // reads as None.
    RegisterOnce<UltiCollectableType>({{"None", -1}, {"Bomb", 0}, {"Health", 1}, {"Magnet", 2}});
}

}  // namespace Velmora::Enums
