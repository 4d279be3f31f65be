#include "support/journey/table_match.h"

#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"

#include <fmt/core.h>

#include <algorithm>

namespace mj {
namespace {

Tiles valuesOf(const std::vector<Card*>& cards) {
    Tiles values;
    for (const Card* card : cards) values.push_back(card->getValue());
    return values;
}

/// The hand's tiles on the screen: a discarded one is hidden until the server confirms it, and is in the river.
Tiles shownHand(const CardPanel& panel) {
    Tiles values;
    for (const Card* card : panel.handTiles())
        if (!card->isOuted() && card->getVisible()) values.push_back(card->getValue());
    return values;
}

Tiles sorted(Tiles tiles) {
    std::ranges::sort(tiles);
    return tiles;
}

/// Whether the shown tiles are the true ones, in any order, a face-down tile standing for any.
bool sameMeld(Tiles shown, Tiles truth) {
    if (shown.size() != truth.size()) return false;
    std::size_t hidden = 0;
    for (const Tile tile : shown) {
        if (tile.isHidden()) {
            ++hidden;
        } else if (const auto found = std::ranges::find(truth, tile); found != truth.end()) {
            truth.erase(found);
        } else {
            return false;
        }
    }
    return truth.size() == hidden;
}

void compareSeat(const CardPanel& panel, const standin::HandState& state, ServerSeat seat, TableMoment moment,
                 std::vector<std::string>& differences) {
    const standin::SeatState& truth = state[seat];
    const auto differ = [&](std::string_view what, const Tiles& shown, const Tiles& real) {
        differences.push_back(
            fmt::format("seat {} {}: shown {} but is {}", panel.seat().value, what, toString(shown), toString(real)));
    };

    // Once the hand is over every hand lies open, a winner's with the winning tile.
    const Tiles hand = shownHand(panel);
    Tiles held = state.isOver ? state.finalTiles(seat) : truth.tiles;
    // A winner may show the winning tile beside the hand during it, or, having played on after it, not at its end.
    if (const standin::Win* win = state.winOf(seat)) {
        if (!state.isOver && hand.size() == held.size() + 1) held.push_back(win->tile);
        const auto won = std::ranges::find(held, win->tile);
        if (state.isOver && hand.size() + 1 == held.size() && won != held.end()) held.erase(won);
    }
    const bool replacing =
        moment == TableMoment::BetweenPackets && std::ranges::any_of(hand, [](Tile tile) { return tile.isFlower(); });
    const bool byFace = (panel.seat() == SEAT_1 && !replacing) || state.isOver;
    if (byFace ? sorted(hand) != sorted(held) : hand.size() != held.size()) differ("hand", sorted(hand), sorted(held));

    // A wildcard or dragon that a Wuhan player lets go is a kong, which lies in no river.
    Tiles realRiver = truth.river;
    if (G_RoomCfg->gameType.get() == GameType::WHMJ)
        std::erase_if(realRiver, [](Tile tile) { return G_RoomCfg->isWhLaiZi(tile); });
    const Tiles river = valuesOf(panel.riverTiles());
    if (river != realRiver) differ("river", river, realRiver);

    // A snapshot lists the melds by kind, not in the order in which they were made, so any order matches.
    std::vector<Tiles> realMelds;
    Tiles allReal;
    for (const standin::Meld& meld : truth.melds) {
        realMelds.push_back(meld.tiles());
        allReal.insert(allReal.end(), realMelds.back().begin(), realMelds.back().end());
    }
    bool meldsMatch = panel.meldGroups().size() == realMelds.size();
    Tiles allShown;
    for (const CardPanel::MeldGroup& group : panel.meldGroups()) {
        Tiles shown;
        for (const Handle<Card>& card : group.cards)
            if (card) shown.push_back(card->getValue());
        allShown.insert(allShown.end(), shown.begin(), shown.end());
        const auto match =
            std::ranges::find_if(realMelds, [&shown](const Tiles& real) { return sameMeld(shown, real); });
        if (match == realMelds.end()) {
            meldsMatch = false;
        } else {
            realMelds.erase(match);
        }
    }
    if (!meldsMatch) differ("melds", allShown, allReal);

    // The seat shows how many flowers it has put aside.
    const GameData& data = panel.gameData();
    const int flowers = moment == TableMoment::Settled ? data.huaNum.get() : data.backHuaNum.get();
    if (flowers != static_cast<int>(truth.flowers.size()))
        differences.push_back(
            fmt::format("seat {} flowers: shown {} but has {}", panel.seat().value, flowers, toString(truth.flowers)));
}

} // namespace

std::vector<std::string> tableDifferences(const RoomController& room, const standin::HandState& state,
                                          TableMoment moment) {
    std::vector<std::string> differences;
    for (int index = 0; index < PLAYER_COUNT; ++index) {
        const ServerSeat seat{index};
        const LocalSeat local = G_RoomCfg->getLocalSeatId(seat);
        const auto* player = dynamic_cast<const Player*>(room.getPlayer(local));
        if (!player) {
            differences.push_back(fmt::format("seat {} has no tiles on the table", local.value));
            continue;
        }
        compareSeat(player->cardPanel(), state, seat, moment, differences);
    }
    if (G_RoomCfg->remainNum.get() != state.wall.size())
        differences.push_back(
            fmt::format("the wall shows {} left but has {}", G_RoomCfg->remainNum.get(), state.wall.size()));
    return differences;
}

} // namespace mj
