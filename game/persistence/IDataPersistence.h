// IDataPersistence<T>: an object that saves and loads one record of type T under its own key (an
// inventory slot's saver, for one).
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Data {

template <class T>
class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    virtual T LoadData(std::string_view key) = 0;
    virtual void SaveData(std::string_view key, const T& value) = 0;
    // The key the record is stored under.
    virtual std::string GetID() const = 0;
};

}  // namespace Velmora::Data
