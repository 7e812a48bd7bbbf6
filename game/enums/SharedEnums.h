// Makes the shared enumerations nameable in scene, template and data asset files ("Common",
// "DyingCrabs", ...). Safe to call from every area's registration: enums already registered are
// left as they are.
#pragma once

namespace Velmora::Enums {

void RegisterSharedEnums();

}  // namespace Velmora::Enums
