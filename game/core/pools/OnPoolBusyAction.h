// What a pool request does when no copy is free.
#pragma once

#include <cstdint>

namespace Velmora::Tovu::PoolSystem {

enum class OnPoolBusyAction : int32_t {
    None = 0,           // give nothing
    DynamicExtend = 1,  // grow the pool by its ExtendSize
    Wait = 2,           // wait for a copy to come back
};

}  // namespace Velmora::Tovu::PoolSystem
