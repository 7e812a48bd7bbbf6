// CurrencyController: the gold total, kept under "MainCurrency" as the JSON text of the integer
// (absent reads as 0). Nothing is cached: every Get reads the store and every Set writes it at
// once, then raises UpdateCurrencyEvent with the new total. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "game/lobby/currency/ICurrencyController.h"
#include "game/persistence/IDataController.h"

namespace Velmora::Controllers {

class CurrencyController final : public Abstracts::Controllers::ICurrencyController {
public:
    static constexpr const char* MainCurrencyKey = "MainCurrency";

    CurrencyController();

    // Throws DataParseException when the stored text is not an integer of the stored type.
    int32_t Get() override;
    void Set(int32_t value) override;
    // Set(Get() + value), the sum held at the ends of the stored type rather than wrapped round:
    // a total near the top stays there instead of turning into a debt.
    void Increase(int32_t value) override;

private:
    std::unique_ptr<Data::IDataController> _dataController;
};

}  // namespace Velmora::Controllers
