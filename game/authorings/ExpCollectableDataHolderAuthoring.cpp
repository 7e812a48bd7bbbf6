#include "game/authorings/ExpCollectableDataHolderAuthoring.h"

#include <string>

#include "game/authorings/BakeChecks.h"
#include "game/authorings/CollectableTemplateCheck.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void ExpCollectableDataHolderBaker::Bake(const ExpCollectableDataHolderAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Components::ExpCollectableDataHolderBuffer> rows;
    rows.reserve(authoring.Models.size());
    for (size_t i = 0; i < authoring.Models.size(); ++i) {
        const ExpCollectableModel& model = authoring.Models[i];
        const std::string& path = RequireTemplate(model.Template, "ExpCollectableDataHolderAuthoring", Object(),
                                                  "Models[" + std::to_string(i) + "].Template");
        const Ecs::Entity experience = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
        rows.push_back({{}, experience, int32_t(model.Type)});
    }
    // Empty fields are reported first, over all rows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ecs::Entity drop = rows[i].ExpEntity;
        RequireCollectableTemplate(HasComponent<Components::CollectableTag>(drop) && HasComponent<Components::DestroyTag>(drop),
                                   "ExpCollectableDataHolderAuthoring", Object(), "Models[" + std::to_string(i) + "].Template",
                                   authoring.Models[i].Template.Path);
    }
    auto table = AddBuffer<Components::ExpCollectableDataHolderBuffer>(entity);
    for (const auto& row : rows) table.Add(row);
}

}  // namespace Velmora::Authorings
