// Gives its object's entity the removal switch, baked on: whoever makes a live copy switches it
// off, and a copy left on is removed in the frame it is made.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class AfterDyingAuthoring final : public Scenes::Component {};

class AfterDyingBaker final : public Scenes::Baker<AfterDyingAuthoring> {
public:
    void Bake(const AfterDyingAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
