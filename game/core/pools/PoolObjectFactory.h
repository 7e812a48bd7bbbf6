// Makes pool copies from the pool's template: each a new top-level object of the active scene,
// placed where the template itself stands.
#pragma once

#include "game/core/pools/IPoolObjectFactory.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Tovu::PoolSystem {

class PoolObjectFactory final : public IPoolObjectFactory {
public:
    // The runtime whose active scene (its persistent scene while no other is loaded) receives the
    // copies; set at start-up, before the first pool is initialised. Null detaches it.
    void SetRuntime(Scenes::SceneRuntime* runtime) { _runtime = runtime; }
    Scenes::SceneRuntime* Runtime() const { return _runtime; }

    // Null, with the copy removed again, when the template's root carries no IPoolObject script.
    // Throws std::logic_error when no runtime is set, and AssetError for a bad or missing template.
    IPoolObject* CrateNewObject(const Pool& pool) override;

private:
    Scenes::SceneRuntime* _runtime = nullptr;
};

}  // namespace Velmora::Tovu::PoolSystem
