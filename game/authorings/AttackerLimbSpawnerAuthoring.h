// The limb spawner: the limb templates in designer order. A template's position in the list is the
// kind index the scene side asks the spawner for.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class AttackerLimbSpawnerAuthoring final : public Scenes::Component {
public:
    std::vector<Scenes::TemplateRef> Templates;
};

class AttackerLimbSpawnerAuthoringBaker final : public Scenes::Baker<AttackerLimbSpawnerAuthoring> {
public:
    void Bake(const AttackerLimbSpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
