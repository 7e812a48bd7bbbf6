// Fixed texts of the game: warning-panel messages and the keys of the integer flags kept in the
// preference store.
#pragma once

namespace Velmora {

struct GameConst {
    static constexpr const char* YOU_DONT_HAVE_EMPTY_SLOT = "You don't have empty slot";
    static constexpr const char* YOU_DONT_HAVE_LIMB = "You don't have limb";
    static constexpr const char* PRICE_NOT_ENOUGH_MESSAGE = "You don't have enough gold";
    static constexpr const char* CANNOT_SELL_LAST_LIMB = "You cannot sell your last limb.";
    static constexpr const char* CAN_ONBOARDING = "CAN_ONBOARDING";
    static constexpr const char* ONBOARDING_STATE = "ONBOARDING_STATE";
    static constexpr const char* FIRST_GAME = "FIRST_GAME_516";
    static constexpr const char* DEFAULT_MONEY = "DEFAULT_MONEY";
};

}  // namespace Velmora
