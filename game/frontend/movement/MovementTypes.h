#pragma once

namespace Velmora {

// The movement records and the body's scene components: MovementSettings, PlayerMovementSettings,
// RotationHelper and LimbController.
void RegisterMovementTypes();

}  // namespace Velmora
