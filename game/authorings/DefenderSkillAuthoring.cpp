/*
 * Bakes the skill's entity and links it to the entity baked from its guard template.
 */
#include "game/authorings/DefenderSkillAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void DefenderSkillBaker::Bake(const DefenderSkillAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DefenderSkillTag>(entity);
    AddComponent<Components::DefenderSkillData>(entity);
    // The field is checked before the template is requested, so a refusal names this component and
    // its Template field.
    const std::string& path = RequireTemplate(authoring.Template, "DefenderSkillAuthoring", Object(), "Template");
    const Ecs::Entity guard = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::DefenderSpawnData{{}, guard});
}

}  // namespace Velmora::Authorings
