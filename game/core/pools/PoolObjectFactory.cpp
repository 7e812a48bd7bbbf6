/*
 * Clones a pool's template into a scene and hands back the clone's IPoolObject, destroying the
 * clone when it has none.
 */
#include "game/core/pools/PoolObjectFactory.h"

#include <stdexcept>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneRuntime.h"
#include "game/core/pools/IPoolObject.h"
#include "game/core/pools/Pool.h"

namespace Velmora::Tovu::PoolSystem {

IPoolObject* PoolObjectFactory::CrateNewObject(const Pool& pool) {
    if (!_runtime) throw std::logic_error("PoolObjectFactory: no scene runtime is set (pool '" + pool.PoolID + "')");
    // Looked up again for each copy, so copies of one pool made before and after a scene change
    // can belong to different scenes.
    Scenes::Scene* active = _runtime->ActiveScene();
    Scenes::SceneObject& copy = Scenes::Instantiate(pool.Template, active ? *active : _runtime->PersistentScene());
    IPoolObject* pooled = copy.GetComponent<IPoolObject>();
    // A copy nobody can give back would only pile up.
    if (!pooled) _runtime->Destroy(copy);
    return pooled;
}

}  // namespace Velmora::Tovu::PoolSystem
