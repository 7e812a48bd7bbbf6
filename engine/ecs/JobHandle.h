// The handle of a scheduled job. Jobs in this engine run to completion before Schedule or
// ScheduleParallel returns (in parallel over chunks when asked), so a handle is always complete;
// it keeps system code in the schedule-then-complete shape and marks where a wait belongs.
#pragma once

namespace Velmora::Ecs {

struct JobHandle {
    void Complete() const {}
    bool IsCompleted() const { return true; }
    static JobHandle Combine(JobHandle, JobHandle) { return {}; }
};

}  // namespace Velmora::Ecs
