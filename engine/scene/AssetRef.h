// A field that holds a data asset: JSON {"asset": "DataContainers/XpContainers/PlayerXp"} for
// assets/Resources/DataContainers/XpContainers/PlayerXp.json, or null for none. It holds the shared
// object that Resources::Load gives for the path.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Resources.h"

namespace Velmora::Scenes {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)), _asset(Resources::Load<T>(_path)) {}
    // An asset made in code (tests, tools); it has no path.
    static AssetRef Of(std::shared_ptr<T> asset) {
        AssetRef ref;
        ref._asset = std::move(asset);
        return ref;
    }

    const std::string& Path() const { return _path; }
    T* Get() const { return _asset.get(); }
    T* operator->() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    const std::shared_ptr<T>& Shared() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a._asset == b._asset; }

private:
    std::string _path;
    std::shared_ptr<T> _asset;
};

}  // namespace Velmora::Scenes
