// The engine's log: one spdlog logger named "velmora" shared by engine and game code.
#pragma once

#include <spdlog/spdlog.h>

namespace Velmora::Log {

// The shared logger; created on first use with a colour console sink.
spdlog::logger& Get();

template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) { Get().info(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) { Get().warn(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) { Get().error(fmt, std::forward<Args>(args)...); }

}  // namespace Velmora::Log
