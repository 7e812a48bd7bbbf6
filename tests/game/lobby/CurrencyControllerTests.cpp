/*
 * Checks the currency controller against a preference store made fresh for each test. A change
 * goes from the controller to the store as JSON text and then out as an event carrying the new
 * total, so the tests compare all three: the value read back, the stored text and the amounts
 * heard. Controllers keep no total of their own, which lets several of them, or a direct write to
 * the store, work on the same value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/UpdateCurrencyEvent.h"
#include "game/lobby/currency/CurrencyController.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "game/persistence/DataParseException.h"
#include "support/TempPreferences.h"

namespace {

using namespace Velmora;
using Controllers::CurrencyController;
using EventBuses::EventBinding;
using EventBuses::EventBus;
using EventBuses::UpdateCurrencyEvent;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// Records the amounts of every UpdateCurrencyEvent raised while it lives.
class CurrencyEvents {
public:
    CurrencyEvents() {
        // The handler captures this object's address, so the binding has to be deregistered before
        // the object goes; the destructor does that.
        _binding.Add(EventBinding<UpdateCurrencyEvent>::WithArgsHandler::FromCallable(
            [this](std::shared_ptr<UpdateCurrencyEvent> e) { Amounts.push_back(e->Amount); }));
        EventBus<UpdateCurrencyEvent>::Register(_binding);
    }
    ~CurrencyEvents() { EventBus<UpdateCurrencyEvent>::Deregister(_binding); }

    std::vector<int32_t> Amounts;

private:
    EventBinding<UpdateCurrencyEvent> _binding;
};

class Currency : public ::testing::Test {
protected:
    Tests::TempPreferences prefs;
    CurrencyEvents events;
};

TEST_F(Currency, AnAbsentTotalIsZeroAndAnIncreaseStoresTheJsonTextAndAnnouncesIt) {
    CurrencyController controller;
    EXPECT_EQ(controller.Get(), 0);
    // Reading a missing total gives zero without writing that zero to the store.
    EXPECT_FALSE(prefs.Store().HasKey("MainCurrency"));

    controller.Increase(5);
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "5");
    EXPECT_EQ(controller.Get(), 5);
    EXPECT_EQ(events.Amounts, (std::vector<int32_t>{5}));

    controller.Set(125);
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "125");
    // The event carries the new total and not the change: setting 125 after 5 announces 125, not
    // 120.
    EXPECT_EQ(events.Amounts, (std::vector<int32_t>{5, 125}));
}

TEST_F(Currency, EachIncreaseReadsTheStoreSoWritesFromElsewhereAreKept) {
    CurrencyController controller;
    CurrencyController other;
    controller.Increase(7);
    other.Increase(3);
    prefs.Store().SetString("MainCurrency", "100");
    controller.Increase(1);
    EXPECT_EQ(other.Get(), 101);
    // The direct write of 100 raises no event, so the amounts go from 10 straight to 101.
    EXPECT_EQ(events.Amounts, (std::vector<int32_t>{7, 10, 101}));
}

TEST_F(Currency, ASumBeyondTheStoredTypeStaysAtItsEnd) {
    struct Case {
        int32_t stored, added, total;
    };
    // The first three sums leave the 32-bit range and stop at its nearer end, as Max - 2 + 5 does
    // at Max. The last two fit and must come out exact, even Max + Min = -1.
    for (const Case& c : {Case{Max - 2, 5, Max}, Case{Max, Max, Max}, Case{Min + 1, -5, Min}, Case{Max, Min, -1},
                          Case{-10, 4, -6}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.added);
        CurrencyController controller;
        controller.Set(c.stored);
        controller.Increase(c.added);
        EXPECT_EQ(controller.Get(), c.total);
        // Setting the starting value raises an event as well, so only the last amount belongs to
        // the increase.
        EXPECT_EQ(events.Amounts.back(), c.total);
    }
}

TEST_F(Currency, ADamagedTotalIsReportedNotOverwritten) {
    // The text is a valid number but lies above the 32-bit maximum of 2147483647, so it cannot be
    // read as a total.
    prefs.Store().SetString("MainCurrency", "3000000000");
    CurrencyController controller;
    EXPECT_THROW(controller.Increase(1), DataAccessLayers::DataParseException);
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "3000000000");
    EXPECT_TRUE(events.Amounts.empty());
}

TEST_F(Currency, TheManagerGivesOneControllerForTheProcess) {
    Abstracts::Controllers::ICurrencyController& first = Managers::CurrencyManager::CurrencyController();
    EXPECT_EQ(&first, &Managers::CurrencyManager::CurrencyController());
    first.Increase(2);
    // A separate controller reads the same 2, which shows that the shared one writes to this
    // test's store and brings no total along from elsewhere.
    EXPECT_EQ(CurrencyController().Get(), 2) << "it works on the store like any other";
}

}  // namespace
