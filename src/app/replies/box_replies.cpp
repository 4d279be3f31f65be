// The treasure boxes: the list of boxes and their tasks, and what an opened box gives.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "base/enum_from.h"
#include "base/saturating.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/welfare/box_info_data.h"

namespace mj::replies {
namespace {

using enum WebCommand;

struct BoxEntry {
    int id = 0;
    int type = 0;
    std::string title;
    std::string desc;
    std::string remark;
    int goal = 0;
    int now = 0;
    Coins fee = 0;
    int award = 0;
    int next = 0;
    void json(auto& io) {
        io("id", id)("type", type)("title", title)("desc", desc)("remark", remark)("goal", goal)("now", now)(
            "fee", fee)("award", award)("next", next);
    }
};

// Turns a row into the shared box that the model keeps. The text names shift on the way: the row's
// title becomes the name, its desc the award tip and its remark the description.
BoxPtr boxOf(const BoxEntry& row) {
    auto box = std::make_shared<BoxInfo>();
    box->id = row.id;
    box->type = row.type;
    box->name = row.title;
    box->awardTip = row.desc;
    box->desc = row.remark;
    box->goal.set(row.goal);
    box->now.set(row.now);
    box->fee = row.fee;
    // A state number that the enum does not know is treated as a task still open.
    box->giftRight.set(enumFrom(row.award, BoxRight::TaskOpen));
    return box;
}

/// The answer to both acts: the list of boxes, or what an opened box gave.
struct BoxAnswer {
    // The list
    std::vector<BoxEntry> list;
    std::optional<Timestamp> time;
    // An opened box
    std::optional<Coins> fee;
    int id = 0;
    int type = 0;
    int cid = 0;
    /// The new total, without which the balance stays.
    std::optional<Coins> num;
    Coins value = 0;
    std::optional<BoxEntry> next;
    void json(auto& io) {
        io("list", list)("time", time)("fee", fee)("id", id)("type", type)("cid", cid)("num", num)("value",
                                                                                                   value)("next", next);
    }
};

// Rebuilds the whole list, so a box missing from the answer disappears. The ready flag and the
// award check come after the loop because they concern the complete list.
void showDetail(const BoxAnswer& data) {
    BoxInfoData& boxes = BoxInfoData::getInstance();
    boxes.clear();
    for (const BoxEntry& row : data.list) {
        // Collected, with no task after it.
        if (row.next == 0 && row.award == 2) continue;
        boxes.add(boxOf(row));
    }
    boxes.init.set(true);
    // Without a time in the answer, the client's own clock stands in.
    boxes.time = data.time.value_or(modelHost().now());
    boxes.checkBoxAward();
}

// Stores the new total in the balance that the award type names: 1 is money, 2 is decided by the
// item category, and 3 is huaFee. Totals replace the old value and are not added to it, and an
// unknown type changes nothing.
void credit(const BoxAnswer& data) {
    UserData& user = *MyUserData;
    if (!data.num) return;
    const Coins total = *data.num;
    switch (data.type) {
    case 1: user.setMoney(total); break;
    case 2:
        // An item of a category that this client does not know credits nothing.
        switch (enumFrom(data.cid, ItemType::ActivationCode)) {
        case ItemType::Trumpet: MyPackageData->trumpetNum.set(static_cast<int>(total)); break;
        case ItemType::Money: user.setMoney(total); break;
        case ItemType::HuaFee: user.huaFee.set(saturatingCast<int>(total)); break;
        case ItemType::ActivationCode: break;
        }
        break;
    case 3: user.huaFee.set(saturatingCast<int>(total)); break;
    default: break;
    }
}

void showAward(const WebAnswer<BoxAnswer>& reply) {
    const BoxAnswer& data = reply.data;
    // The fee has to come off before the credit. With 1000 coins, a fee of 200 and a new total of
    // 1500, the balance goes to 800 and then 1500; the other way round it would end at 1300.
    if (data.fee) MyUserData->addMoney(-*data.fee);
    credit(data);

    BoxInfoData& boxes = BoxInfoData::getInstance();
    // Looked up before the list changes, since the event below still needs the opened box's id.
    const BoxPtr opened = boxes.getBoxInfoById(data.id);
    BoxPtr next;
    if (opened && data.next) {
        next = boxOf(*data.next);
        boxes.replaceBoxInfo(*opened, next);
    } else {
        // Reached when no task follows, and also when the opened box is not in the list; then a
        // following task is not added, and the event carries no next box.
        boxes.removeBoxInfoById(data.id);
    }
    boxes.init.set(true);
    boxes.checkBoxAward();

    dispatch(BoxAwardOpened{.awardType = data.type,
                            .boxKind = opened ? std::optional(opened->id) : std::nullopt,
                            .cid = data.cid,
                            .value = data.value,
                            .next = next,
                            .msg = reply.msg});
}

// One command serves two acts, told apart by the act of the reply. A refused award also raises an
// event besides the toast, while a refused list shows only the toast.
void onBoxInfoResponse(const WebAnswer<BoxAnswer>& reply) {
    if (!reply.succeeded()) {
        if (reply.act == "award") dispatch(BoxAwardRefused{});
        return reply.toast();
    }
    if (reply.act == "detail") showDetail(reply.data);
    if (reply.act == "award") showAward(reply);
}

} // namespace

void addBoxReplies(ReplyTable& table) {
    table.on(BOX_INFO_PHP_REQUEST, onBoxInfoResponse);
}

} // namespace mj::replies
