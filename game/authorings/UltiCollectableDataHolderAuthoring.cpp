#include "game/authorings/UltiCollectableDataHolderAuthoring.h"

#include <string>

#include "game/authorings/BakeChecks.h"
#include "game/authorings/CollectableTemplateCheck.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void UltiCollectableDataHolderBaker::Bake(const UltiCollectableDataHolderAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent<Components::UltiCollectableDataHolderTag>(entity);
    AddComponent(entity, Components::RandomData{{}, Components::RandomGenerator::FromSeed(NextSeed())});
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Components::UltiCollectableBuffer> rows;
    rows.reserve(authoring.Models.size());
    for (size_t i = 0; i < authoring.Models.size(); ++i) {
        const UltiCollectableModel& model = authoring.Models[i];
        const std::string& path = RequireTemplate(model.Template, "UltiCollectableDataHolderAuthoring", Object(),
                                                  "Models[" + std::to_string(i) + "].Template");
        const Ecs::Entity collectable = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
        rows.push_back({{}, int32_t(model.Type), collectable, model.Probability});
    }
    // Empty fields are reported first, over all rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ecs::Entity drop = rows[i].Entity;
        RequireCollectableTemplate(HasComponent<Components::CollectableTag>(drop) && HasComponent<Components::DestroyTag>(drop),
                                   "UltiCollectableDataHolderAuthoring", Object(), "Models[" + std::to_string(i) + "].Template",
                                   authoring.Models[i].Template.Path);
    }
    auto table = AddBuffer<Components::UltiCollectableBuffer>(entity);
    for (const auto& row : rows) table.Add(row);
}

}  // namespace Velmora::Authorings
