// IEvent: the marker every event of the event bus derives from.
//
// An event is a plain record. A value event (deriving IEvent only) is passed by copy, so each
// handler gets its own copy. A reference event derives IReferenceEvent: it is one shared object,
// raised and received as std::shared_ptr, and every handler sees what earlier handlers did to it.
// EventArg<T> is the type an event of type T travels as.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace Velmora::Abstracts::EventBuses {

struct IEvent {};

struct IReferenceEvent : IEvent {};

template <class T>
concept EventType = std::derived_from<T, IEvent>;

template <EventType T>
using EventArg = std::conditional_t<std::derived_from<T, IReferenceEvent>, std::shared_ptr<T>, T>;

}  // namespace Velmora::Abstracts::EventBuses
