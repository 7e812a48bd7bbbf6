// Makes the tween enumerations usable in scene, template and data asset files (eases by name:
// "OutBack"). Safe to call more than once.
#pragma once

namespace Velmora::Tweening {

void RegisterTweenTypes();

}  // namespace Velmora::Tweening
