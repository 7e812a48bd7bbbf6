#include "game/authorings/GuardianSpawnerAuthoring.h"

#include <string>
#include <vector>

#include "game/authorings/BakeChecks.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void GuardianSpawnerBaker::Bake(const GuardianSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent<Components::GuardianSpawnerSkillTag>(entity);
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Ecs::Entity> guardians;
    guardians.reserve(authoring.Templates.size());
    for (size_t i = 0; i < authoring.Templates.size(); ++i) {
        const std::string& path = RequireTemplate(authoring.Templates[i], "GuardianSpawnerAuthoring", Object(),
                                                  "Templates[" + std::to_string(i) + "]");
        guardians.push_back(GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic));
    }
    auto templates = AddBuffer<Components::GuardianSpawnerBuffer>(entity);
    for (const Ecs::Entity guardian : guardians) templates.Add(Components::GuardianSpawnerBuffer{{}, guardian});
}

}  // namespace Velmora::Authorings
