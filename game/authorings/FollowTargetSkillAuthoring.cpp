/*
 * Bakes the follow offsets and the starting height as separate components.
 */
#include "game/authorings/FollowTargetSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

namespace {

constexpr float HiddenHeight = -100.0f;

}  // namespace

void FollowTargetSkillBaker::Bake(const FollowTargetSkillAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::SkillFollowTag>(entity);
    AddComponent(entity,
                 Components::SkillFollowOffsetData{{}, authoring.XOffset, authoring.YOffset, authoring.ZOffset});
    // The height is not added to YOffset: with YOffset 2 the value stored here is still -100, not
    // -98.
    AddComponent(entity, Components::SkillFollowData{{}, HiddenHeight});
}

}  // namespace Velmora::Authorings
