/*
 * Asks Owner() for the name on every call instead of keeping a copy, and logs at info level.
 */
#include "game/patterns/examples/SampleMonoSingletonClass.h"

#include "engine/core/Log.h"

namespace Velmora::Patterns::Examples {

void SampleMonoSingletonClass::ThrowLog(std::string_view message) const {
    Log::Info("SampleMonoSingleton Message  ({}): {}", Owner().Name(), message);
}

}  // namespace Velmora::Patterns::Examples
