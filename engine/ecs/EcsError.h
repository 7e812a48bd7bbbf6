// The error thrown for misuse of the entity world: a missing entity or component, a singleton that
// is not single, a structural change during iteration.
#pragma once

#include <stdexcept>

namespace Velmora::Ecs {

class EcsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmora::Ecs
