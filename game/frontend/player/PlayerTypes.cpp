/*
 * Ties the player-side components to the names that scene files use for them, and each serialized
 * field name to its member. RegisterPlayerTypes is the single entry point and does all the work in
 * one guarded pass, with the limb stats data first. Of these components PlayerController alone
 * carries a check, which throws a FieldError naming the field at fault.
 */
#include "game/frontend/player/PlayerTypes.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/LimbStatsData.h"
#include "game/frontend/player/DefenderPositionRotateController.h"
#include "game/frontend/player/DefenderSetPositionToSystemController.h"
#include "game/frontend/player/FollowPointController.h"
#include "game/frontend/player/JoystickHandController.h"
#include "game/frontend/player/PlayerController.h"

namespace Velmora::Controllers {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// Handed to the registry as PlayerController's check. An empty limb list passes, because the loop
// has nothing to look at; an entry that is there but unset is refused with its zero-based index,
// so an unset third entry reads "entry 2". _rotationHelper is not looked at.
void CheckPlayer(const PlayerController& player) {
    if (!player._movementSettingsScriptable)
        throw FieldError::At("_movementSettingsScriptable", "the player's body needs its movement settings asset");
    for (size_t i = 0; i < player._limbAreaControllers.size(); ++i)
        if (!player._limbAreaControllers[i])
            throw FieldError::At("_limbAreaControllers", fmt::format("entry {} names no LimbAreaController", i));
}

}  // namespace

void RegisterPlayerTypes() {
    static std::once_flag once;
    // Lets several callers ask for the types while the registrations run once. If one of them
    // throws, the flag stays unset and the next call starts again from the first.
    std::call_once(once, [] {
        DataContainers::LimbStatsData::Register();
        TypeRegistry::Component<PlayerController>("PlayerController")
            .Field("_limbAreaControllers", &PlayerController::_limbAreaControllers)
            .Field("_movementSettingsScriptable", &PlayerController::_movementSettingsScriptable)
            .Field("_rotationHelper", &PlayerController::_rotationHelper)
            .Check(CheckPlayer);
        TypeRegistry::Component<JoystickHandController>("JoystickHandController")
            .Field("hand", &JoystickHandController::hand)
            .Field("duration", &JoystickHandController::duration, Scenes::FieldRange::AtLeast(0))
            .Field("ease", &JoystickHandController::ease);
        TypeRegistry::Component<DefenderPositionRotateController>("DefenderPositionRotateController")
            .Field("_speed", &DefenderPositionRotateController::_speed);
        TypeRegistry::Component<DefenderSetPositionToSystemController>("DefenderSetPositionToSystemController")
            .Field("_transforms", &DefenderSetPositionToSystemController::_transforms);
        TypeRegistry::Component<FollowPointController>("FollowPointController").Field("_target", &FollowPointController::_target);
    });
}

}  // namespace Velmora::Controllers
