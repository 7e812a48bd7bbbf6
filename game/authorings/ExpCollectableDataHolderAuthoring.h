// The experience drop table, one template per enemy tier, rows in designer order.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "game/authorings/ExpCollectableModel.h"

namespace Velmora::Authorings {

class ExpCollectableDataHolderAuthoring final : public Scenes::Component {
public:
    std::vector<ExpCollectableModel> Models;
};

class ExpCollectableDataHolderBaker final : public Scenes::Baker<ExpCollectableDataHolderAuthoring> {
public:
    void Bake(const ExpCollectableDataHolderAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
