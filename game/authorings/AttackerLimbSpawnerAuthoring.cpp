#include "game/authorings/AttackerLimbSpawnerAuthoring.h"

#include <string>
#include <vector>

#include "game/authorings/BakeChecks.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void AttackerLimbSpawnerAuthoringBaker::Bake(const AttackerLimbSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent<Components::AttackLimbSpawnerTag>(entity);
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Ecs::Entity> limbs;
    limbs.reserve(authoring.Templates.size());
    for (size_t i = 0; i < authoring.Templates.size(); ++i) {
        const std::string& path = RequireTemplate(authoring.Templates[i], "AttackerLimbSpawnerAuthoring", Object(),
                                                  "Templates[" + std::to_string(i) + "]");
        limbs.push_back(GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic));
    }
    auto templates = AddBuffer<Components::AttackLimbSpawnBuffer>(entity);
    for (const Ecs::Entity limb : limbs) templates.Add(Components::AttackLimbSpawnBuffer{{}, limb});
}

}  // namespace Velmora::Authorings
