// A demonstration Singleton: logs a message.
#pragma once

#include <string_view>

#include "game/patterns/Singleton.h"

namespace Velmora::Patterns::Examples {

class SampleSingleton final : public Singleton<SampleSingleton> {
public:
    void ThrowLog(std::string_view message) const;
};

}  // namespace Velmora::Patterns::Examples
