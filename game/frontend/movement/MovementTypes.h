#pragma once

namespace Velmora {

// The movement records and the body's scene component: MovementSettings, PlayerMovementSettings
// and RotationHelper (the limbs' components are registered with the other limb types).
void RegisterMovementTypes();

}  // namespace Velmora
