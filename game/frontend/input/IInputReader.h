#pragma once

#include "engine/core/Math.h"

namespace Velmora::Abstracts::Inputs {

class IInputReader {
public:
    virtual ~IInputReader() = default;
    // On the ground plane: x sideways, z forward, y always 0.
    virtual float3 Direction() const = 0;
};

}  // namespace Velmora::Abstracts::Inputs
