#include "game/GameTypes.h"

#include <mutex>

#include "engine/animation/AnimationTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scenephysics/ScenePhysicsTypes.h"
#include "game/authorings/GameManagerAuthoring.h"
#include "game/core/pools/Pool.h"

namespace Velmora {

void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Scenes::TypeRegistry::Component<Authorings::GameManagerAuthoring>("GameManagerAuthoring");
        Scenes::BakerRegistry::Register<Authorings::GameManagerAuthoring, Authorings::GameManagerBaker>();
        Tovu::PoolSystem::Pool::Register();
        ScenePhysics::RegisterScenePhysicsTypes();
        Animation::RegisterAnimationTypes();
        Render::RegisterRenderTypes();
        RegisterEngineAuthorings();
        RegisterCombatAuthorings();
        RegisterLimbAndDropAuthorings();
    });
}

}  // namespace Velmora
