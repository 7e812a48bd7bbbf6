// Makes the player's scene components (the body's controller, the joystick's hand, the defender
// and follow skills' helpers) and the limb stats asset usable in scene and data files.
#pragma once

namespace Velmora::Controllers {

void RegisterPlayerTypes();

}  // namespace Velmora::Controllers
