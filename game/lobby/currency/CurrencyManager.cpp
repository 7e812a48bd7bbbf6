#include "game/lobby/currency/CurrencyManager.h"

#include "game/lobby/currency/CurrencyController.h"

namespace Velmora::Managers {

Abstracts::Controllers::ICurrencyController& CurrencyManager::CurrencyController() {
    // The language makes the first call construct it under a lock and every later one wait for it.
    static Controllers::CurrencyController controller;
    return controller;
}

}  // namespace Velmora::Managers
