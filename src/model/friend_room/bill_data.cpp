/*
 * Fills a bill with hands, sums them per player, and keeps a list of bills in which an id occurs
 * once. Pages go through the same duplicate check as single bills.
 */
#include "model/friend_room/bill_data.h"

#include "base/log.h"
#include "model/model_rows.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("FriendRoomBillInfo");

} // namespace

Global<FriendRoomBillData> MyFriendRoomBillData;
const bool kFriendRoomBillDataModel = modelRow(MyFriendRoomBillData, kClearedAtLogout);

bool FriendRoomBillInfo::addScores(std::span<const Coins> scores) {
    BillRow row{};
    if (scores.size() != row.size()) {
        logger.printInfo("data error : FriendRoomBillInfo:addScores!");
        return false;
    }
    std::ranges::copy(scores, row.begin());
    add(row);
    return true;
}

BillRow FriendRoomBillInfo::totalScores() const {
    BillRow totals{};
    for (const BillRow& hand : getData()) std::ranges::transform(totals, hand, totals.begin(), std::plus());
    return totals;
}

bool FriendRoomBillData::add(BillPtr bill) {
    // Reads `bill->id`, so the pointer must not be null, and must come before the move empties it.
    if (getBillInfoById(bill->id)) return false;
    DataList::add(std::move(bill));
    return true;
}

void FriendRoomBillData::addPage(const std::vector<BillPtr>& bills, bool firstPage) {
    int added = 0;
    // Duplicates are not counted: a page of 20 with 3 already listed gives 17.
    for (const BillPtr& bill : bills) added += add(bill) ? 1 : 0;
    if (firstPage) {
        init.set(true);
    } else {
        insertNum.set(added);
    }
}

void FriendRoomBillData::sort() {
    // The id breaks ties, so equal times still sort the same way.
    DataList::sort(
        [](const BillPtr& a, const BillPtr& b) { return a->time == b->time ? a->id < b->id : a->time > b->time; });
}

} // namespace mj
