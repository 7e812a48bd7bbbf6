// An entity that follows the player at an offset. It is held at a height of -100, out of sight,
// whatever the offsets, until its skill places it.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class FollowTargetSkillAuthoring final : public Scenes::Component {
public:
    float XOffset = 0.0f;
    float YOffset = 0.0f;
    float ZOffset = 0.0f;
};

class FollowTargetSkillBaker final : public Scenes::Baker<FollowTargetSkillAuthoring> {
public:
    void Bake(const FollowTargetSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
