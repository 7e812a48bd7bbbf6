// The player's experience container as its users hold it: the counts, the level and their change
// notices come with the container itself; this base is what the resource factory hands out.
// Asset record types that are experience containers derive from it.
#pragma once

namespace Velmora::Abstracts::DataContainers {

class IXpDataContainer {
public:
    virtual ~IXpDataContainer() = default;
};

}  // namespace Velmora::Abstracts::DataContainers
