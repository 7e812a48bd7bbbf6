// The error a preference store throws when it cannot do what was asked: the file cannot be opened,
// created or moved aside, or a read or write failed. The text names the file and, for reads and
// writes, the key.
#pragma once

#include <stdexcept>

namespace Velmora::Prefs {

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmora::Prefs
