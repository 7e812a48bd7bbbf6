// Marks the object that turns gold pick-ups into saved gold.
#pragma once

namespace Velmora::Abstracts::Handlers {

class IPlayerGoldHander {
public:
    virtual ~IPlayerGoldHander() = default;
};

}  // namespace Velmora::Abstracts::Handlers
