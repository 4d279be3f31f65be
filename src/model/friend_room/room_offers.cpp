/*
 * Turns the server's text-keyed configuration into offers, and an offer with the player's choices
 * into a request. `friendRoomOffers` reads each level's key, finds its rule set, fills the option
 * lists through `roomChoices` and drops a level that lacks one it needs. `createRoomRequest` then
 * packs the chosen numbers into the fields that the game type uses.
 */
#include "model/friend_room/room_offers.h"

#include "model/game_types.h"

#include <algorithm>
#include <charconv>

namespace mj {
namespace {

// The whole text must be a number that fits an int: "16" gives 16, while "", "16a", "+4" and " 4"
// give nothing.
std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A key that was never chosen reads as 0, the same as a chosen 0.
int choiceOf(const RoomChoices& chosen, ChooseType key) {
    const auto found = chosen.values.find(key);
    return found == chosen.values.end() ? 0 : found->second;
}

} // namespace

std::vector<RoomChoice> roomChoices(const std::vector<std::pair<std::string, std::string>>& members) {
    std::vector<RoomChoice> choices;
    for (const auto& [key, label] : members) {
        if (const auto value = numberOf(key)) choices.push_back({*value, label});
    }
    // "16" comes after "4": the keys are numbers.
    std::ranges::stable_sort(choices, {}, &RoomChoice::value);
    return choices;
}

std::vector<FriendRoomOffer> friendRoomOffers(const std::vector<std::pair<std::string, RoomConfigLevel>>& levels) {
    std::vector<FriendRoomOffer> offers;
    for (const auto& [key, record] : levels) {
        const auto level = numberOf(key);
        const auto type = level ? gameTypeOfFriendRoomLevel(*level) : std::nullopt;
        if (!type) continue;
        FriendRoomOffer offer{.gameLevel = *level,
                              .gameType = *type,
                              .gameName = std::string(GameTypeNameTb(*type)),
                              .money = record.money};
        // Only the key of the first entry counts; its label is ignored. A key that is no number
        // gives 1, which is also what an empty list leaves.
        if (!record.basepoint.empty()) offer.basePoint = numberOf(record.basepoint.front().first).value_or(1);
        offer.gameRoundList = roomChoices(record.roundnum);
        offer.extra[0] = roomChoices(record.playtype);
        offer.extra[1] = roomChoices(record.playtype2);
        // A level without rounds, or without the options that its choosers need, cannot be opened.
        const std::size_t choosers = chooserTitles(*type).size();
        // WHMJ has two choosers and needs both lists, GDMJ has one and needs only the first, CSMJ
        // has none and needs just the rounds.
        if (offer.gameRoundList.empty()) continue;
        if (choosers >= 1 && offer.extra[0].empty()) continue;
        if (choosers >= 2 && offer.extra[1].empty()) continue;
        offers.push_back(std::move(offer));
    }
    // Equal levels, such as keys "180" and "0180", both stay and keep their configured order.
    std::ranges::stable_sort(offers, {}, &FriendRoomOffer::gameLevel);
    return offers;
}

std::vector<std::string> chooserTitles(GameType type) {
    std::vector<std::string> titles;
    for (const std::string_view title : ruleSetRow(type).roomChoosers)
        if (!title.empty()) titles.emplace_back(title);
    return titles;
}

std::optional<FriendCreateRoomReq> createRoomRequest(const FriendRoomOffer& offer, const RoomChoices& chosen) {
    // Only a wholly empty map is refused; with a single key set, the others go out as 0.
    if (chosen.values.empty()) return std::nullopt;
    FriendCreateRoomReq request;
    request.iLevel = choiceOf(chosen, ChooseType::CT_GAME_LEVEL);
    request.iRoundNum = choiceOf(chosen, ChooseType::CT_GAME_ROUND);
    request.iBasePoint = offer.basePoint;
    request.iReady = true;
    const int first = choiceOf(chosen, ChooseType::CT_PLAYTYPE_1);
    const int second = choiceOf(chosen, ChooseType::CT_PLAYTYPE_2);
    switch (offer.gameType) {
    case GameType::GBMJ: request.iExtend = {first}; break;
    case GameType::GDMJ:
        request.iPlayType = GdmjPlayType::TDH;
        request.iExtend = {first};
        break;
    case GameType::WHMJ:
        // The play type merges both choices bit by bit, so 4 and 1 become 5; `iExtend` keeps them
        // apart, first chooser first.
        request.iPlayType = second | first;
        request.iExtend = {first, second};
        break;
    case GameType::SCXLMJ: request.iPlayType = ScmjPlayType::XueLiu; break;
    case GameType::SCXZMJ:
    case GameType::SHMJ:
    case GameType::HBMJ:
    case GameType::CSMJ: break;
    }
    // For other sets the two flags are not copied, whatever `chosen` holds.
    if (ruleSetRow(offer.gameType).roomLackAndSwap) {
        request.iDingQue = chosen.dingQue;
        request.iHuan3 = chosen.huan3;
    }
    return request;
}

} // namespace mj
