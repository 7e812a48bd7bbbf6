// The special drop table, rows in designer order, with the generator its drops draw from.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "game/authorings/UltiCollectableModel.h"

namespace Velmora::Authorings {

class UltiCollectableDataHolderAuthoring final : public Scenes::Component {
public:
    std::vector<UltiCollectableModel> Models;
};

class UltiCollectableDataHolderBaker final : public Scenes::Baker<UltiCollectableDataHolderAuthoring> {
public:
    void Bake(const UltiCollectableDataHolderAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
