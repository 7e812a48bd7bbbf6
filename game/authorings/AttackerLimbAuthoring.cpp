/*
 * Gives a limb template's entity its tag, default-valued data and three switchable tags, all left
 * on. Each switch is set after its component is added, since it needs the component to be there.
 */
#include "game/authorings/AttackerLimbAuthoring.h"

#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void AttackerLimbAuthoringBaker::Bake(const AttackerLimbAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::AttackerLimbTag>(entity);
    AddComponent<Components::DamageData>(entity);
    AddComponent<Components::DamageTimeData>(entity);
    AddComponent<Components::LimbIdData>(entity);
    AddComponent<Components::RandomData>(entity);
    AddComponent<Components::PauseStateTag>(entity);
    SetComponentEnabled<Components::PauseStateTag>(entity, true);
    AddComponent<Components::PlayStateTag>(entity);
    SetComponentEnabled<Components::PlayStateTag>(entity, true);
    // Baked on, so whoever copies the template has to switch this off on the copy to keep it
    // alive.
    AddComponent<Components::DestroyTag>(entity);
    SetComponentEnabled<Components::DestroyTag>(entity, true);
    AddComponent<Components::CanRangeAttackerLimbData>(entity);
}

}  // namespace Velmora::Authorings
