// Makes the skill front end usable in scene files: the skill-data assets, the eleven skill
// controllers, the skill manager, the panel's slots, slot manager and panel controller. A scene
// is refused when a controller's skillTypeData names no skill data of its family, or when the
// movement speed skill names no movement settings.
#pragma once

namespace Velmora::Skills {

void RegisterSkillTypes();

}  // namespace Velmora::Skills
