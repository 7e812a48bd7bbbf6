/*
 * Adds DestroyTag without setting its switch, relying on a newly added component starting out
 * enabled.
 */
#include "game/authorings/AfterDyingAuthoring.h"

#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void AfterDyingBaker::Bake(const AfterDyingAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DestroyTag>(entity);
}

}  // namespace Velmora::Authorings
