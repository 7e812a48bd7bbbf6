/*
 * Bakes a range limb with its tag, an enabled active tag and a reach taken from a constant.
 */
#include "game/authorings/RangeAttackerLimbAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

namespace {

// The authoring has no field that overrides this, so a change here reaches every limb this baker
// makes.
constexpr float RangeLimbAttackRange = 6.0f;

}  // namespace

void RangeAttackerLimbAuthoringBaker::Bake(const RangeAttackerLimbAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeAttackerLimbTag>(entity);
    AddComponent<Components::ActiveRangeAttackerLimbTag>(entity);
    SetComponentEnabled<Components::ActiveRangeAttackerLimbTag>(entity, true);
    AddComponent(entity, Components::DamageRangeData{{}, RangeLimbAttackRange});
}

}  // namespace Velmora::Authorings
