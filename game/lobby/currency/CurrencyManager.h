// CurrencyManager: where every script finds the one currency controller, made on first use.
//
//   Managers::CurrencyManager::CurrencyController().Increase(gold);
#pragma once

#include "game/lobby/currency/ICurrencyController.h"

namespace Velmora::Managers {

class CurrencyManager {
public:
    CurrencyManager() = delete;

    // The same controller for the whole process; the first call from any thread makes it.
    static Abstracts::Controllers::ICurrencyController& CurrencyController();
};

}  // namespace Velmora::Managers
