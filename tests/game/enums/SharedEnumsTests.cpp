/*
 * Checks that the type registry lists the shared enums with the names and numbers the code gives
 * them, and pins a few numbers that stored data relies on. The table test takes its numbers from
 * the enumerators, so it notices a missing, misspelt or reordered entry but not a renumbered enum.
 * The second test covers part of that gap by comparing against literal numbers. The size checks
 * run at compile time and stop the build instead of failing a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "game/components/EnemyComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/enums/BuffType.h"
#include "game/enums/ExpCollectableType.h"
#include "game/enums/LimbLevel.h"
#include "game/enums/LimbType.h"
#include "game/enums/SharedEnums.h"
#include "game/enums/SkillParticleType.h"
#include "game/enums/UltiCollectableType.h"

namespace {

using namespace Velmora;
using namespace Velmora::Enums;

// Remains and spawn entries exist by the thousand; the particle kind must stay one byte in them.
static_assert(sizeof(SkillParticleType) == 1);
// A further field or a wider type in this component would stop the build here.
static_assert(sizeof(Components::EnemyTagCleanupData) == 1);

// Pairs a name as files spell it with the enumerator's own number. The signed 64-bit type keeps
// negative values, so UltiCollectableType::None stays -1.
template <class E>
std::pair<std::string, int64_t> Named(const char* name, E value) {
    return {name, int64_t(value)};
}

TEST(SharedEnums, FilesNameEveryValueAsTheCodeDefinesIt) {
    Enums::RegisterSharedEnums();
    Enums::RegisterSharedEnums();  // every area may call it
    struct Case {
        std::type_index type;
        std::vector<std::pair<std::string, int64_t>> values;
    };
    // The lists are compared as vectors, so order and length count as well as content. A value
    // added to an enum's registration has to be added here at the same place. A second
    // registration that appended its values again would also fail the comparison.
    const Case cases[] = {
        {typeid(ExpCollectableType),
         {Named("None", ExpCollectableType::None), Named("Common", ExpCollectableType::Common),
          Named("Rare", ExpCollectableType::Rare), Named("Legend", ExpCollectableType::Legend)}},
        {typeid(LimbLevel),
         {Named("NONE", LimbLevel::NONE), Named("Common", LimbLevel::Common), Named("Rare", LimbLevel::Rare),
          Named("Legend", LimbLevel::Legend)}},
        {typeid(LimbType),
         {Named("NONE", LimbType::NONE), Named("Melee", LimbType::Melee), Named("Range", LimbType::Range),
          Named("Defense", LimbType::Defense), Named("Special", LimbType::Special),
          Named("RangeStart", LimbType::RangeStart), Named("Thunder", LimbType::Thunder),
          Named("FireArrow", LimbType::FireArrow), Named("Poison", LimbType::Poison),
          Named("Guardian", LimbType::Guardian)}},
        {typeid(BuffType),
         {Named("Health", BuffType::Health), Named("AttackDamage", BuffType::AttackDamage),
          Named("AttackSpeed", BuffType::AttackSpeed), Named("MovementSpeed", BuffType::MovementSpeed),
          Named("MagnetPower", BuffType::MagnetPower)}},
        {typeid(SkillParticleType),
         {Named("Thunder", SkillParticleType::Thunder), Named("Poison", SkillParticleType::Poison),
          Named("FireArrow", SkillParticleType::FireArrow), Named("LevelUp", SkillParticleType::LevelUp),
          Named("Dying", SkillParticleType::Dying), Named("Guardian", SkillParticleType::Guardian),
          Named("DyingChest", SkillParticleType::DyingChest), Named("DyingCrabs", SkillParticleType::DyingCrabs),
          Named("DyingPlant", SkillParticleType::DyingPlant), Named("DyingGolem", SkillParticleType::DyingGolem),
          Named("DyingTurtle", SkillParticleType::DyingTurtle)}},
        {typeid(UltiCollectableType),
         {Named("None", UltiCollectableType::None), Named("Bomb", UltiCollectableType::Bomb),
          Named("Health", UltiCollectableType::Health), Named("Magnet", UltiCollectableType::Magnet)}},
    };
    for (const Case& c : cases) {
        const Scenes::RegisteredEnum* registered = Scenes::TypeRegistry::FindEnum(c.type);
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_NE(registered, nullptr) << c.type.name();
        EXPECT_EQ(registered->Values, c.values) << registered->Name;
    }
}

TEST(SharedEnums, StoredValuesKeepTheirMeaning) {
    // Drop tables store plain integers: 0 is a real kind for special collectables but no tier for
    // experience and gold.
    EXPECT_EQ(UltiCollectableType(0), UltiCollectableType::Bomb);
    // The same stored 0 means a bomb in one table and nothing in the other, so the two enums must
    // not be exchanged when a table is read.
    EXPECT_EQ(ExpCollectableType(0), ExpCollectableType::None);
    // None has to lie outside the kinds counted from 0, since 0 is already taken by Bomb.
    EXPECT_EQ(int32_t(UltiCollectableType::None), -1);
    // Guards against a kind slipped in ahead of the last one: with numbers that simply count up,
    // DyingTurtle would move from 10 to 11 and stored values would point at the wrong kind.
    EXPECT_EQ(int(SkillParticleType::DyingTurtle), 10);
    EXPECT_EQ(int(LimbType::Guardian), 9);
}

}  // namespace
