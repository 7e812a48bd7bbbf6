// Singleton<T>: a plain object made on first access and kept until the process ends. T derives
// from Singleton<T> and has a public constructor without arguments. Instance() may be called from
// any thread; the creation happens exactly once.
//
//   class Settings : public Patterns::Singleton<Settings> { ... };
//   Settings::Instance().Apply();
#pragma once

#include <atomic>
#include <mutex>

namespace Velmora::Patterns {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
        const std::lock_guard guard(lockObject);
        T* created = instance.load(std::memory_order_relaxed);
        if (!created) {
            // Never freed: the instance must outlive every static that might still use it at exit.
            created = new T();
            instance.store(created, std::memory_order_release);
        }
        return *created;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::atomic<T*> instance = nullptr;
    static inline std::mutex lockObject;
};

}  // namespace Velmora::Patterns
