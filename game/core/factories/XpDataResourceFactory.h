// Gives the experience container stored as a data asset at a resource path. Every Create for one
// path yields the same object, so all the scripts built with that path share one container.
//
//   XpDataResourceFactory factory(Helpers::ConstHelper::PlayerXpContainerPath);
//   std::shared_ptr<IXpDataContainer> container = factory.Create();
#pragma once

#include <string>

#include "game/core/factories/IXpDataFactory.h"

namespace Velmora::Factories {

class XpDataResourceFactory final : public Abstracts::Factories::IXpDataFactory {
public:
    explicit XpDataResourceFactory(std::string path) : _path(std::move(path)) {}

    // Null when the path holds no asset. An asset that is there but cannot be read, or is no
    // experience container, also yields null, with a warning that says why.
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> Create() override;

private:
    std::string _path;
};

}  // namespace Velmora::Factories
