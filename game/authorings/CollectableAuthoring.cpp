/*
 * Bakes what a pick-up needs to find and remove a collectable, plus the pause and play tags, both
 * on.
 */
#include "game/authorings/CollectableAuthoring.h"

#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Authorings {

void CollectableBaker::Bake(const CollectableAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DestroyTag>(entity);
    // The template itself holds the removal switch on, so a dropped copy needs it off to stay on
    // the field.
    SetComponentEnabled<Components::DestroyTag>(entity, true);
    AddComponent<Components::CollectableTag>(entity);
    AddComponent<Components::PauseStateTag>(entity);
    SetComponentEnabled<Components::PauseStateTag>(entity, true);
    AddComponent<Components::PlayStateTag>(entity);
    SetComponentEnabled<Components::PlayStateTag>(entity, true);
}

}  // namespace Velmora::Authorings
