/*
 * Bakes its object into a Dynamic entity with StartStopSkillTag, which holds no on or off state
 * here.
 */
#include "game/authorings/StartStopSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void StartStopSkillBaker::Bake(const StartStopSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::StartStopSkillTag>(entity);
}

}  // namespace Velmora::Authorings
