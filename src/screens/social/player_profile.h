// A player's profile, as the server answers for it, put into the record that a list or a card shows.
#pragma once

namespace mj {

class PlayerCard;
struct PlayerProfileLoaded;

/// Fills the record from the profile and marks it loaded: the record of hands as "12胜3平5负", the win rate as
/// "60.0%" ("0.0%" before the first hand), and the big avatar, or else the small one.
void takeProfile(PlayerCard& player, const PlayerProfileLoaded& profile);

} // namespace mj
