#include "engine/render/GlDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace Velmora::Render {

void KeepGlDriversLoaded() {
    // Gathered first: the loader's list must not change while it is walked.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos) static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace Velmora::Render
