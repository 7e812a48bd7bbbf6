#pragma once

namespace Velmora::Fx {

// Makes the particle emitter, the camera impulse source and listener and their records usable in
// scene and template files. Safe to call more than once.
void RegisterFxTypes();

}  // namespace Velmora::Fx
