/*
 * Copies a server profile into a player's observed record, working out the win rate on the way.
 */
#include "screens/social/player_profile.h"

#include "app/replies/reply_messages.h"
#include "model/social/friend.h"

#include <fmt/format.h>

namespace mj {

void takeProfile(PlayerCard& player, const PlayerProfileLoaded& profile) {
    const int played = profile.wins + profile.draws + profile.losses;
    player.nick.set(profile.nick);
    player.setSex(sexOf(profile.sex));
    player.money.set(profile.money);
    player.level.set(profile.level);
    player.title.set(profile.title);
    player.playstr.set(fmt::format("{}胜{}平{}负", profile.wins, profile.draws, profile.losses));
    // Draws count as hands played. The test for zero avoids a division by zero.
    player.winpro.set(fmt::format("{:.1f}%", played == 0 ? 0.0 : 100.0 * profile.wins / played));
    player.bimg = profile.bimg;
    player.simg = profile.simg;
    player.setHeadUrlFrom(profile.bimg, profile.simg);
    // Set last, so whoever waits for it finds the other fields filled.
    player.init.set(true);
}

} // namespace mj
