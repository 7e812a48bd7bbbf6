// The error a pool request fails with when its pool is destroyed while the request waits.
#pragma once

#include <stdexcept>

namespace Velmora::Tovu::PoolSystem {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace Velmora::Tovu::PoolSystem
