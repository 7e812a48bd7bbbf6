// The fight's one experience container as the HUD's scripts take it at creation; a missing asset
// is logged naming the script and its object, and the script then shows nothing of it.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/core/factories/IXpDataContainer.h"

namespace Velmora::Hud {

std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> SharedXpContainer(const char* script, const Scenes::Component& user);

}  // namespace Velmora::Hud
