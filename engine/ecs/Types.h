// A list of types, used where a system names other systems in its ordering declarations:
//   using UpdateBefore = Types<DamageSystem, DeathSystem>;
#pragma once

namespace Velmora::Ecs {

template <class... T>
struct Types {};

}  // namespace Velmora::Ecs
