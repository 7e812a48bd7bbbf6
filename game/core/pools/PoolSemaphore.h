// The on/off signal of a pool: raised when a copy comes back, taken by one waiting request.
// It starts raised, and raising it again while it is raised changes nothing (a count of at most 1).
#pragma once

namespace Velmora::Tovu::PoolSystem {

class PoolSemaphore {
public:
    bool IsRaised() const { return _raised; }
    void Raise() { _raised = true; }
    // Lowers the signal; true when it was raised.
    bool TryTake() {
        const bool was = _raised;
        _raised = false;
        return was;
    }

private:
    bool _raised = true;
};

}  // namespace Velmora::Tovu::PoolSystem
