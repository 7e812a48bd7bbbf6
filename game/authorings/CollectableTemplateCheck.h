// How the drop table bakers refuse a row whose template is no collectable: every pick-up selects
// copies by CollectableTag and removes them through DestroyTag, so such a copy would lie on the
// field for good (or stop a pick-up's command playback).
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Velmora::Authorings {

// `isCollectable`: the template carries CollectableTag and DestroyTag (CollectableAuthoring).
void RequireCollectableTemplate(bool isCollectable, std::string_view authoring, const Scenes::SceneObject& object,
                                std::string_view fieldName, const std::string& path);

}  // namespace Velmora::Authorings
