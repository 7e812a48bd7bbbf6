/*
 * Asks the resource factory for the container at one fixed path and logs an error when none comes
 * back.
 */
#include "game/frontend/hud/SharedXpContainer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"

namespace Velmora::Hud {

std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> SharedXpContainer(const char* script, const Scenes::Component& user) {
    auto container = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
    if (!container)
        Log::Error("{} on '{}': no experience container at '{}'", script, user.Owner().Name(),
                   Helpers::ConstHelper::PlayerXpContainerPath);
    // May be null: users test the pointer before they subscribe, as LevelDisplay and
    // XpImageDisplay do.
    return container;
}

}  // namespace Velmora::Hud
