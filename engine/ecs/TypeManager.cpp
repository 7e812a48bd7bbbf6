/*
 * Hands out component type indices in registration order, keeping the table and its count as
 * function-local statics, so registering during another file's static initialisation works.
 */
#include "engine/ecs/TypeManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Velmora::Ecs {

TypeInfo* TypeManager::Infos() {
    static TypeInfo infos[MaxTypes];
    return infos;
}

std::atomic<int>& TypeManager::CountRef() {
    static std::atomic<int> count{0};
    return count;
}

TypeIndex TypeManager::Register(TypeInfo info) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const int index = CountRef().load(std::memory_order_relaxed);
    if (index >= MaxTypes) throw std::length_error("too many component types");
    Infos()[index] = std::move(info);
    // Stored after the entry is written, so a reader whose acquire load in Count sees index + 1
    // also sees the finished TypeInfo.
    CountRef().store(index + 1, std::memory_order_release);
    return index;
}

std::string TypeManager::Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(name);
}

}  // namespace Velmora::Ecs
