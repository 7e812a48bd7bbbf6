/*
 * Logs at info level and reads no member, so the line depends only on the message.
 */
#include "game/patterns/examples/SampleSingleton.h"

#include "engine/core/Log.h"

namespace Velmora::Patterns::Examples {

void SampleSingleton::ThrowLog(std::string_view message) const {
    Log::Info("SampleSingleton Message : {}", message);
}

}  // namespace Velmora::Patterns::Examples
