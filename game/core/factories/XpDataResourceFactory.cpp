/*
 * Looks the path up first and loads second, in separate try blocks, so that a path that does not
 * resolve gives a silent null while a failed load is logged. Exceptions other than AssetError pass
 * through to the caller.
 */
#include "game/core/factories/XpDataResourceFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"

namespace Velmora::Factories {

std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> XpDataResourceFactory::Create() {
    try {
        Scenes::Assets::Resolve("Resources", _path);
    } catch (const Scenes::AssetError&) {
        return nullptr;
    }
    try {
        return Scenes::Resources::Load<Abstracts::DataContainers::IXpDataContainer>(_path);
    } catch (const Scenes::AssetError& error) {
        Log::Warn("no experience container at '{}': {}", _path, error.what());
        return nullptr;
    }
}

}  // namespace Velmora::Factories
