/*
 * Describes the movement data and the rotation component to the type registry, tying each field
 * name to its member. The names are the keys data is matched by, so renaming one here breaks data
 * that uses the old name.
 */
#include "game/frontend/movement/MovementTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/frontend/movement/MovementSettings.h"
#include "game/frontend/movement/RotationHelper.h"

namespace Velmora {

void RegisterMovementTypes() {
    using Scenes::TypeRegistry;
    using namespace Movements;
    // Speed, MaxVelocity and MaxForce carry a lower bound of 0; the damping and the two
    // multipliers have none, so a negative multiplier can be entered to reverse a push or a roll.
    TypeRegistry::Record<MovementSettings>("MovementSettings")
        .Field("Speed", &MovementSettings::Speed, Scenes::FieldRange::AtLeast(0))
        .Field("MaxVelocity", &MovementSettings::MaxVelocity, Scenes::FieldRange::AtLeast(0))
        .Field("DampingFactor", &MovementSettings::DampingFactor)
        .Field("MaxForce", &MovementSettings::MaxForce, Scenes::FieldRange::AtLeast(0))
        .Field("ForceMultiplierDefault", &MovementSettings::ForceMultiplierDefault)
        .Field("TorqueMultiplierDefault", &MovementSettings::TorqueMultiplierDefault);
    TypeRegistry::Record<PlayerMovementSettings>("PlayerMovementSettings")
        .Field("MovementSettings", &PlayerMovementSettings::MovementSettings)
        .Field("SpeedBuff", &PlayerMovementSettings::SpeedBuff);
    TypeRegistry::Component<RotationHelper>("RotationHelper").Field("StandRotateSpeed", &RotationHelper::StandRotateSpeed, Scenes::FieldRange::AtLeast(0));
}

}  // namespace Velmora
