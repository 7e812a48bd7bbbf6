#include "game/authorings/CollectableHealthAuthoring.h"

#include "game/components/CollectableComponents.h"

namespace Velmora::Authorings {

namespace {

constexpr int32_t HealAmount = 90;

}  // namespace

// Adds only the heal tag and its amount; being collectable at all comes from CollectableAuthoring
// on the same template.
void CollectableHealthBaker::Bake(const CollectableHealthAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::CollectableHealthTag>(entity);
    AddComponent(entity, Components::HealData{{}, HealAmount});
}

}  // namespace Velmora::Authorings
