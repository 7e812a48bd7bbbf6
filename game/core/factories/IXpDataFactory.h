// Where scripts get the experience container from.
#pragma once

#include <memory>

#include "game/core/factories/IXpDataContainer.h"

namespace Velmora::Abstracts::Factories {

class IXpDataFactory {
public:
    virtual ~IXpDataFactory() = default;

    virtual std::shared_ptr<DataContainers::IXpDataContainer> Create() = 0;
};

}  // namespace Velmora::Abstracts::Factories
