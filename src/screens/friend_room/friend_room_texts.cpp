/*
 * Turns the fields of a series record into the strings and the row count that its views show, with
 * empty text or a bounded number where a value is missing or out of range.
 */
#include "screens/friend_room/friend_room_texts.h"

#include "model/game_types.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fmt/format.h>

namespace mj::friend_room {

std::pair<std::string, std::string> recordTexts(const FriendRoomBillInfo& bill) {
    std::string name(GameTypeNameTb(bill.gameType));
    // Each set tells the rule that its rooms were opened with, where it has one.
    switch (bill.gameType) {
    // playType packs two options here: the low byte picks the first text, the bits above it the
    // second. 0x0101 has 1 in both and gives 红中发财赖子杠 with 开口番.
    case GameType::WHMJ:
        return {(bill.playType & 0xff) != 0 ? "红中发财赖子杠" : "红中赖子杠",
                (bill.playType >> 8) > 0 ? "开口番" : "口口番"};
    case GameType::GBMJ: return {std::move(name), fmt::format("{}番起胡", bill.minFan)};
    case GameType::GDMJ: return {std::move(name), fmt::format("{}马场", bill.horseNum)};
    case GameType::SHMJ:
    case GameType::HBMJ:
    case GameType::CSMJ:
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: break;
    }
    return {std::move(name), {}};
}

std::string scoreText(std::optional<Coins> score) {
    if (!score) return {};
    return *score > 0 ? fmt::format("+{}", *score) : std::to_string(*score);
}

int sheetRounds(const FriendRoomBillInfo& bill) {
    // A negative count gives no rows, and a count of 100 gives 64.
    return std::clamp(bill.roundNum, 0, kMaxSheetRounds);
}

std::pair<std::string, std::string> recordTime(Timestamp time) {
    const std::time_t moment = static_cast<std::time_t>(std::max<Timestamp>(time, 0));
    std::tm fields{};
    if (!localtime_r(&moment, &fields)) return {};
    std::array<char, 32> date{};
    std::array<char, 16> clock{};
    // strftime returns the number of characters it wrote, which becomes the string's length.
    return {{date.data(), std::strftime(date.data(), date.size(), "%Y-%m-%d", &fields)},
            {clock.data(), std::strftime(clock.data(), clock.size(), "%H:%M", &fields)}};
}

} // namespace mj::friend_room
