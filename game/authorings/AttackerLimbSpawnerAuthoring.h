// The limb spawner: the limb templates in designer order. A template's position in the list is the
// kind index the scene side asks the spawner for.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class AttackerLimbSpawnerAuthoring final : public Scenes::Component {
public:
    std::vector<Scenes::TemplateRef> Templates;
};

// A range limb template that fires is refused unless it names every template a shot copies and each
// of those carries what the shot writes on its copy and what sees the copy off: every shot is made
// in a command buffer, and one missing piece would stop the rest of that buffer at each shot.
class AttackerLimbSpawnerAuthoringBaker final : public Scenes::Baker<AttackerLimbSpawnerAuthoring> {
public:
    void Bake(const AttackerLimbSpawnerAuthoring& authoring) override;

private:
    void CheckShots(const std::string& row, Ecs::Entity limb);
};

}  // namespace Velmora::Authorings
