/*
 * Adds the magnet tag alone; the template also needs CollectableAuthoring, which brings the tags
 * that pick-ups rely on.
 */
#include "game/authorings/CollectMagnetAuthoring.h"

#include "game/components/CollectableComponents.h"

namespace Velmora::Authorings {

void CollectMagnetBaker::Bake(const CollectMagnetAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::CollectableMagnetTag>(entity);
}

}  // namespace Velmora::Authorings
