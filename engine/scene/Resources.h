// Data assets: records of registered types stored as assets/Resources/<path>.json. Each path is
// parsed once per process and the one object shared by every Load, so a change made through one
// holder (the experience container, say) is seen by all. Main thread only.
//
// An asset file names its record type and sets any of its fields:
//   { "type": "XpDataContainer", "_maxXp": 10, "_xpMultiplier": 1.3 }
// Load<T> accepts the file's type or any base of it (an asset of a derived type can be held as
// its base); any other T is an error, as is a path that leaves the asset tree ("not found").
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/PointerCast.h"

namespace Velmora::Scenes {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        const Loaded loaded = LoadAny(path);
        T* object = PointerCast::To<T>(loaded.Thrower, loaded.Object.get());
        if (!object) WrongType(path, loaded, typeid(T));
        return std::shared_ptr<T>(loaded.Object, object);
    }

    // True while the asset at `path` is being read, further up the current load.
    static bool IsBeingRead(const std::string& path);

private:
    struct Loaded {
        std::shared_ptr<void> Object;  // points at an object of the file's record type
        PointerThrower Thrower;
        const std::string* TypeName;
    };
    static Loaded LoadAny(const std::string& path);
    [[noreturn]] static void WrongType(const std::string& path, const Loaded& loaded, std::type_index wanted);
};

}  // namespace Velmora::Scenes
