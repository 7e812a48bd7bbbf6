// A pool as the designer describes it, loaded as a data asset. Assets with the same PoolID share
// one live pool in the manager.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/TemplateRef.h"
#include "game/core/pools/OnPoolBusyAction.h"

namespace Velmora::Tovu::PoolSystem {

struct Pool {
    std::string PoolID;
    // Copies carry a script implementing IPoolObject.
    Scenes::TemplateRef Template;
    int32_t InitialPoolSize = 0;
    // Copies added each time the pool grows; 0 or less means it cannot grow.
    int32_t ExtendSize = 1;
    // The most copies the pool makes in total; 0 or less means no limit.
    int32_t MaxSize = 0;
    OnPoolBusyAction onPoolBusy = OnPoolBusyAction::None;

    // Makes "Pool" assets loadable (fields named as above, busy actions by name). Later calls
    // change nothing.
    static void Register();
};

}  // namespace Velmora::Tovu::PoolSystem
