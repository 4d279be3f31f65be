// The treasure boxes: the list of boxes and their tasks, and what an opened box gives.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/welfare/box_info_data.h"

namespace mj::replies {
namespace {

using enum WebCommand;

BoxPtr boxOf(const Json& row) {
    auto box = std::make_shared<BoxInfo>();
    box->id = row["id"].asInt();
    box->type = row["type"].asInt();
    box->name = row["title"].asString();
    box->awardTip = row["desc"].asString();
    box->desc = row["remark"].asString();
    box->goal.set(row["goal"].asInt());
    box->now.set(row["now"].asInt());
    box->fee = row["fee"].asInt64();
    box->giftRight.set(enumFrom(row["award"].asInt(), BoxRight::TaskOpen));
    return box;
}

void showDetail(const Json& data) {
    BoxInfoData& boxes = BoxInfoData::getInstance();
    boxes.clear();
    for (const Json& row : data["list"].items()) {
        // Collected, with no task after it.
        if (row["next"].asInt() == 0 && row["award"].asInt() == 2) continue;
        boxes.add(boxOf(row));
    }
    boxes.init.set(true);
    boxes.time = data["time"].exists() ? data["time"].asInt64() : modelHost().now();
    boxes.checkBoxAward();
}

void credit(const Json& data) {
    UserData& user = *MyUserData;
    const Json& total = data["num"];
    // Without a new total the balance stays.
    if (!total.toInt64()) return;
    switch (data["type"].asInt()) {
    case 1: user.setMoney(total.asInt64()); break;
    case 2:
        switch (static_cast<ItemType>(data["cid"].asInt())) {
        case ItemType::Trumpet: MyPackageData->trumpetNum.set(total.asInt()); break;
        case ItemType::Money: user.setMoney(total.asInt64()); break;
        case ItemType::HuaFee: user.huaFee.set(total.asInt()); break;
        case ItemType::ActivationCode: break;
        }
        break;
    case 3: user.huaFee.set(total.asInt()); break;
    default: break;
    }
}

void showAward(const Json& reply) {
    const Json& data = reply["data"];
    if (data.contains("fee")) MyUserData->addMoney(-data["fee"].asInt64());
    credit(data);

    BoxInfoData& boxes = BoxInfoData::getInstance();
    const int id = data["id"].asInt();
    const BoxPtr opened = boxes.getBoxInfoById(id);
    BoxPtr next;
    if (opened && data["next"].isObject()) {
        next = boxOf(data["next"]);
        boxes.replaceBoxInfo(*opened, next);
    } else {
        boxes.removeBoxInfoById(id);
    }
    boxes.init.set(true);
    boxes.checkBoxAward();

    dispatch(BoxAwardOpened{.awardType = data["type"].asInt(),
                            .boxKind = opened ? std::optional(opened->id) : std::nullopt,
                            .cid = data["cid"].asInt(),
                            .value = data["value"].asInt64(),
                            .next = next,
                            .msg = reply["msg"].asString()});
}

void onBoxInfoResponse(const Json& reply) {
    const std::string act = reply["act"].asString();
    if (!succeeded(reply)) {
        if (act == "award") dispatch(BoxAwardRefused{});
        return toastMessage(reply);
    }
    if (act == "detail") showDetail(reply["data"]);
    if (act == "award") showAward(reply);
}

} // namespace

void addBoxReplies(ReplyTable& table) {
    table[BOX_INFO_PHP_REQUEST] = onBoxInfoResponse;
}

} // namespace mj::replies
