// Resource paths shared by several scripts.
#pragma once

namespace Velmora::Helpers {

struct ConstHelper {
    // The experience container every fight script shares (see XpDataResourceFactory).
    static constexpr const char* PlayerXpContainerPath = "DataContainers/XpContainers/PlayerXpDataContainer";
};

}  // namespace Velmora::Helpers
