// Kong money paid at once, as Guangdong, Hebei and Changsha have it: every other player pays the one who made a
// kong, and everyone at the table is told.
#pragma once

#include "standin/play/hand_state.h"

namespace mj::standin {

class Hand;

/// What each other player pays, in stakes: a concealed kong ("rain") more than an open one ("wind").
struct KongPrices {
    int concealed = 2;
    int added = 1;
    int onDiscard = 1;
};

/// Pays for `meld` if it is a kong and tells the table; gives what the maker received.
Coins payKong(Hand& hand, ServerSeat maker, const Meld& meld, const KongPrices& prices = {});

} // namespace mj::standin
