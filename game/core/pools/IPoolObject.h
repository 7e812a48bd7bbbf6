// The script on every pooled copy. The pool resets a copy when it makes it for the initial batch
// and whenever it comes back; the requester prepares a copy it receives (the pool never calls
// OnSpawn itself).
#pragma once

#include <any>
#include <vector>

namespace Velmora::Scenes {
class SceneObject;
}

namespace Velmora::Tovu::PoolSystem {

class IPoolObject {
public:
    using Params = std::vector<std::any>;

    virtual ~IPoolObject() = default;

    virtual void OnSpawn(const Params& param) = 0;
    virtual void OnReset(const Params& param) = 0;
    virtual Scenes::SceneObject* GetSceneObject() = 0;
};

}  // namespace Velmora::Tovu::PoolSystem
