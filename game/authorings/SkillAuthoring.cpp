/*
 * Bakes the two tags common to skills, setting the unlocked one on explicitly.
 */
#include "game/authorings/SkillAuthoring.h"

#include "game/components/GameStateComponents.h"

namespace Velmora::Authorings {

void SkillBaker::Bake(const SkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::SkillTag>(entity);
    AddComponent<Components::UnlockedSkillTag>(entity);
    // Comes after AddComponent, since it switches a tag the entity must already have.
    SetComponentEnabled<Components::UnlockedSkillTag>(entity, true);
}

}  // namespace Velmora::Authorings
