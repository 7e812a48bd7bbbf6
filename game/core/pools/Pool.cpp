/*
 * Describes Pool and its busy actions to the type registry, doing nothing when Pool is already
 * there.
 */
#include "game/core/pools/Pool.h"

#include "engine/scene/TypeRegistry.h"

namespace Velmora::Tovu::PoolSystem {

void Pool::Register() {
    using Scenes::FieldRange;
    using Scenes::TypeRegistry;
    if (TypeRegistry::Find(typeid(Pool))) return;
    // The enum has its own guard because it may be registered even when Pool is not; the
    // onPoolBusy field below uses its names.
    if (!TypeRegistry::FindEnum(typeid(OnPoolBusyAction)))
        TypeRegistry::Enum<OnPoolBusyAction>({{"None", 0}, {"DynamicExtend", 1}, {"Wait", 2}});
    TypeRegistry::Record<Pool>("Pool")
        .Field("PoolID", &Pool::PoolID)
        .Field("Template", &Pool::Template)
        .Field("InitialPoolSize", &Pool::InitialPoolSize, FieldRange::Count(FieldRange::MaxPoolSize))
        .Field("ExtendSize", &Pool::ExtendSize, FieldRange::AtMost(FieldRange::MaxPoolSize))
        .Field("MaxSize", &Pool::MaxSize)
        .Field("onPoolBusy", &Pool::onPoolBusy);
}

}  // namespace Velmora::Tovu::PoolSystem
