#include "game/authorings/GoldCollectableDataAuthoring.h"

#include <string>

#include "game/authorings/BakeChecks.h"
#include "game/authorings/CollectableTemplateCheck.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void GoldCollectibleBaker::Bake(const GoldCollectableDataAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Components::GoldCollectableDataHolderBuffer> rows;
    rows.reserve(authoring.Models.size());
    for (size_t i = 0; i < authoring.Models.size(); ++i) {
        const GoldCollectibleModel& model = authoring.Models[i];
        const std::string& path = RequireTemplate(model.Template, "GoldCollectableDataAuthoring", Object(),
                                                  "Models[" + std::to_string(i) + "].Template");
        const Ecs::Entity gold = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
        rows.push_back({{}, gold, int32_t(model.Type), model.DropRate});
    }
    // Empty fields are reported first, over all rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ecs::Entity drop = rows[i].GoldEntity;
        RequireCollectableTemplate(HasComponent<Components::CollectableTag>(drop) && HasComponent<Components::DestroyTag>(drop),
                                   "GoldCollectableDataAuthoring", Object(), "Models[" + std::to_string(i) + "].Template",
                                   authoring.Models[i].Template.Path);
    }
    auto table = AddBuffer<Components::GoldCollectableDataHolderBuffer>(entity);
    for (const auto& row : rows) table.Add(row);
    AddComponent(entity, Components::RandomData{{}, Components::RandomGenerator::FromSeed(NextSeed())});
    AddComponent<Components::GoldCollectableRandomTag>(entity);
}

}  // namespace Velmora::Authorings
