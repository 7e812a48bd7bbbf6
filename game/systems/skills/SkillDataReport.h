// SkillDataReport: a problem with the designer data that a skill system meets while a pick waits.
// It is logged as an error when it begins and again only after it has ended, not every frame.
#pragma once

#include <string>

#include "engine/core/Log.h"

namespace Velmora::Systems {

struct SkillDataReport {
    bool Active = false;

    // `message` is only asked for when the problem begins.
    template <class Message>
    void Set(bool problem, Message&& message) {
        if (problem && !Active) Log::Error("{}", std::string(message()));
        Active = problem;
    }
};

}  // namespace Velmora::Systems
