// Makes the limbs' scene components usable in scene and template files, and their attack clips'
// "TriggerEvent" callable from animator events.
#pragma once

namespace Velmora::Controllers {

void RegisterLimbTypes();

}  // namespace Velmora::Controllers
