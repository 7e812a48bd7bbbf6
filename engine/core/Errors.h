// The engine's typed errors, for failures a caller may want to tell apart from others.
#pragma once

#include <stdexcept>

namespace Velmora::Core {

// An operation was called while the object was in a state that does not allow it.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Velmora::Core
