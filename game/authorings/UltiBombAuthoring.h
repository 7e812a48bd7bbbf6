// A bomb collectable. Armed as baked; the drop disarms each copy until it is collected.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class UltiBombAuthoring final : public Scenes::Component {};

class UltiBombBaker final : public Scenes::Baker<UltiBombAuthoring> {
public:
    void Bake(const UltiBombAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
