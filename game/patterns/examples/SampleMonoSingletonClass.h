// A demonstration MonoSingleton: logs a message tagged with its scene object's name.
#pragma once

#include <string_view>

#include "game/patterns/MonoSingleton.h"

namespace Velmora::Patterns::Examples {

class SampleMonoSingletonClass final : public MonoSingleton<SampleMonoSingletonClass> {
public:
    void ThrowLog(std::string_view message) const;
};

}  // namespace Velmora::Patterns::Examples
