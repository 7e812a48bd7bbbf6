/*
 * Hands out one shared logger, looking for a registered "velmora" first because spdlog refuses a
 * duplicate name.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace Velmora::Log {

spdlog::logger& Get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::get("velmora");
        if (!created) created = spdlog::stderr_color_mt("velmora");
        return created;
    }();
    return *logger;
}

}  // namespace Velmora::Log
