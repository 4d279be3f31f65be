/*
 * Opens the connection once per run, and asks for the item catalogue or a purchase over it.
 */
#include "app/requests/lobby_requests.h"

#include "app/login_method.h"
#include "model/economy/item_data.h"
#include "net/socket_mgr.h"

namespace mj {
void globalCheckAutoLogin() {
    LoginMethod& login = LoginMethod::getInstance();
    if (login.autoLoginOnce) return;
    // Set before the socket opens, so later calls return early however the opening turns out.
    login.autoLoginOnce = true;
    GameSocketMgr->openSocket();
}

void globalRequestItemList(bool force) {
    if (ItemConfig->init.get() && !force) return;
    GameSocketMgr->sendMsg(WebCommand::ITEM_LIST_PHP_REQUEST);
}

void globalRequestBuyItem(const ItemPurchase& purchase) {
    Json param = Json::object({{"cid", purchase.itemId}, {"num", purchase.count.value_or(1)}});
    if (purchase.extra) param.set("append", *purchase.extra);
    // Unlike the other optional fields, the address is always sent, empty if absent.
    param.set("address", purchase.address.value_or(""));
    if (purchase.phone) param.set("phone", *purchase.phone);
    if (purchase.name) param.set("name", *purchase.name);
    GameSocketMgr->sendMsg(WebCommand::BUY_ITEM_PHP_REQUEST, Json::object({{"param", param}}));
}

} // namespace mj
