/*
 * Runs every type registration of the game once per process, behind a single flag. RunGame calls
 * it before it builds the session and loads a scene, since loading looks types up by what is
 * registered here. A new area adds its own register function to the list.
 */
#include "game/GameTypes.h"

#include <mutex>

#include "engine/animation/AnimationTypes.h"
#include "engine/fx/FxTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scenephysics/ScenePhysicsTypes.h"
#include "engine/tween/TweenTypes.h"
#include "game/authorings/GameManagerAuthoring.h"
#include "game/core/pools/Pool.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/feedback/FeedbackTypes.h"
#include "game/frontend/handlers/HandlerTypes.h"
#include "game/frontend/hud/HudTypes.h"
#include "game/frontend/managers/ManagerTypes.h"
#include "game/frontend/LimbTypes.h"
#include "game/frontend/movement/MovementTypes.h"
#include "game/frontend/player/PlayerTypes.h"
#include "game/frontend/particles/ParticleTypes.h"
#include "game/frontend/skills/SkillTypes.h"
#include "game/frontend/sound/SoundTypes.h"
#include "game/lobby/character/CharacterTypes.h"
#include "game/lobby/inventory/InventoryTypes.h"
#include "game/lobby/onboarding/OnboardingTypes.h"
#include "game/lobby/purchase/PurchaseTypes.h"
#include "game/lobby/slots/SlotTypes.h"

namespace Velmora {

// Repeated calls return without registering again, so each test may call it without knowing
// whether another already did.
void RegisterGameTypes() {
    static std::once_flag once;
    // A caller on a second thread waits here until the first has finished, so nobody returns to a
    // half-filled registry. If a registration throws, the flag stays unset and the next call
    // starts again from the first line.
    std::call_once(once, [] {
        // The string is the name under which the type is registered, separate from the C++ name:
        // renaming the class alone leaves it unchanged.
        Scenes::TypeRegistry::Component<Authorings::GameManagerAuthoring>("GameManagerAuthoring");
        // Pairs the authoring type with its baker.
        Scenes::BakerRegistry::Register<Authorings::GameManagerAuthoring, Authorings::GameManagerBaker>();
        Tovu::PoolSystem::Pool::Register();
        ScenePhysics::RegisterScenePhysicsTypes();
        Animation::RegisterAnimationTypes();
        Fx::RegisterFxTypes();
        Tweening::RegisterTweenTypes();
        Render::RegisterRenderTypes();
        RegisterEngineAuthorings();
        RegisterCombatAuthorings();
        RegisterLimbAndDropAuthorings();
        Frontend::RegisterFrontendTypes();
        Feedback::RegisterFeedbackTypes();
        RegisterMovementTypes();
        Controllers::RegisterLimbTypes();
        Sounds::RegisterSoundTypes();
        Handlers::RegisterHandlerTypes();
        Skills::RegisterSkillTypes();
        Managers::RegisterManagerTypes();
        Controllers::RegisterPlayerTypes();
        Inventory::RegisterInventoryTypes();
        Hud::RegisterHudTypes();
        Lobby::RegisterCharacterTypes();
        Purchase::RegisterPurchaseTypes();
        Onboarding::RegisterOnboardingTypes();
        Slots::RegisterSlotTypes();
        Particles::RegisterParticleTypes();
    });
}

}  // namespace Velmora
