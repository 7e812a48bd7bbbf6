// The game's one currency, gold, as its users hold it: read the total, set it, add to it.
#pragma once

#include <cstdint>

namespace Velmora::Abstracts::Controllers {

class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;

    virtual int32_t Get() = 0;
    virtual void Set(int32_t value) = 0;
    virtual void Increase(int32_t value) = 0;
};

}  // namespace Velmora::Abstracts::Controllers
