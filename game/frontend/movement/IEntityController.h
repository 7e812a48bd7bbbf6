// Whatever a mover moves: a scene object reached through its transform.
#pragma once

namespace Velmora::Scenes {
class Transform;
}

namespace Velmora::Abstracts::Controllers {

class IEntityController {
public:
    virtual ~IEntityController() = default;
    virtual Scenes::Transform& Transform() const = 0;
};

}  // namespace Velmora::Abstracts::Controllers
