// The engine's typed errors, for failures a caller may want to tell apart from others.
#pragma once

#include <stdexcept>

namespace Velmora::Core {

// An operation was called while the object was in a state that does not allow it.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Something an operation needs was missing (an empty reference, a part of designer data left out).
class NullReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An index fell outside the collection it was meant for.
class IndexOutOfRangeException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The operation exists on the type but this kind of object does not provide it.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Velmora::Core
