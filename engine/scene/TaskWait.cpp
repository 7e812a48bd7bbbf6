/*
 * Measures a delay on the scheduler's scaled or real clock: Begin fixes the deadline as the wait
 * is enrolled, and later checks compare against it.
 */
#include "engine/scene/TaskWait.h"

#include "engine/scene/TaskScheduler.h"

namespace Velmora::Scenes {

double DelayWait::Now(const TaskScheduler& scheduler) const {
    return _clock == Clock::Scaled ? scheduler.ScaledTime() : scheduler.RealTime();
}

void DelayWait::Begin(const TaskScheduler& scheduler) { _deadline = Now(scheduler) + _seconds; }

bool DelayWait::IsSatisfied(const TaskScheduler& scheduler) { return Now(scheduler) >= _deadline; }

}  // namespace Velmora::Scenes
