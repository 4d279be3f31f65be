/*
 * Fills the shop's four tabbed pages and sends each tap on a row to the matching purchase. `fill`
 * binds the balances and lists first, then requests the packs and selects a tab through
 * `onClickTask`. The coin, item and prize pages are built on their first visit and afterwards only
 * shown or hidden; the record page is requested on each visit and built when its data report in.
 * Each builder starts from `freshList`, adds a row per entry and then sets the scroll height from
 * the size of the first row. The coin flashes are held in `m_coinFlashes` and must be released by
 * hand.
 */
#include "screens/store/shop_popu.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/app.h"
#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/quick_charge.h"
#include "app/requests/lobby_requests.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/common/scroll_rows.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/store/activation_code_popu.h"
#include "screens/store/buy_prop_popu.h"
#include "screens/store/store_goods.h"
#include "screens/store/write_msg_popu.h"
#include "ui/layers/base_layer.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

#include <array>

namespace mj {
namespace {

using Tab = ShopPopu::Tab;

constexpr float kScrollBar = 8;
// The grids: two rows to a line, 15 units apart.
constexpr float kLeftX = 74;
// Added to a row's width to place the right column: a row 500 wide stands at 616.
constexpr float kRightGap = 116;
constexpr float kLineGap = 15;
// The records: one a line, below the middle of the page.
constexpr float kRecordX = 35;
constexpr float kRecordGap = 30;
constexpr int kCoinFlashLevel = 55;
/// How wide a name may be before it is drawn smaller.
constexpr float kTitleRoom = 360;
constexpr float kItemTitleRoom = 220;

constexpr Color kSelectedLabel{255, 235, 85};

// The nodes of one tab and its button's two images, by whether the tab is selected.
struct TabNodes {
    Tab tab;
    std::string_view button;
    std::string_view label;
    std::string_view page;
    std::string_view normal;
    std::string_view chosen;
};
// Kept in the order of the `Tab` values, since `nodesOf` looks a tab up by its number.
constexpr std::array kTabs{
    TabNodes{Tab::Gold, "view_title/btn_gold", "view_title/btn_gold/text_gold", "view_shop",
             "common/scenc_title_left_bg1.png", "common/scenc_title_left_bg2.png"},
    TabNodes{Tab::Item, "view_title/btn_item", "view_title/btn_item/text_item", "view_item",
             "common/scenc_title_mid_bg1.png", "common/scenc_title_mid_bg2.png"},
    TabNodes{Tab::Exchange, "view_title/btn_exchange", "view_title/btn_exchange/text_exchange", "view_exchange",
             "common/scenc_title_mid_bg1.png", "common/scenc_title_mid_bg2.png"},
    TabNodes{Tab::ExchangeRec, "view_title/btn_exchange_rec", "view_title/btn_exchange_rec/text_exchange_rec",
             "view_exchange_rec", "common/scenc_title_right_bg1.png", "common/scenc_title_right_bg2.png"},
};

const TabNodes& nodesOf(Tab tab) {
    // `Tab` counts from 1, so `Gold` is entry 0 and `ExchangeRec` entry 3; a value outside the
    // enum throws.
    return kTabs.at(static_cast<std::size_t>(tab) - 1);
}

bool exchangesOff() {
    // The flag is a shield: when it is set, exchanges are hidden.
    return ShieldData::getInstance().exchangeFlag.get();
}

/// The shop's own digits, with their comma.
const LobbyCoinNode::CharMap& shopDigits() {
    // Built on the first call and shared by both balances from then on.
    static const LobbyCoinNode::CharMap digits = [] {
        LobbyCoinNode::CharMap map;
        for (char digit = '0'; digit <= '9'; ++digit) map[digit] = fmt::format("shop/number/{}.png", digit);
        map[','] = "shop/number/d.png";
        return map;
    }();
    return digits;
}

void showBalance(DrawingBase& holder, Coins amount) {
    // The digits of the previous amount go first, or the new ones would be drawn over them.
    holder.removeAllChildren();
    holder.add<LobbyCoinNode>(shopDigits()).fitNumber(ToolKit::skipMoney(amount), holder.getSize().width);
}

/// Left or right of its line in a grid of two.
void placeInGrid(DrawingBase& row, std::size_t place) {
    const Size size = row.getSize();
    const float x = place % 2 == 0 ? kLeftX : kRightGap + size.width;
    // For rows 100 high, place 3 goes to the right column of the second line, at 15 + 1 * 115 =
    // 130.
    row.setPos(x, kLineGap + static_cast<float>(place / 2) * (size.height + kLineGap));
}

void fitGrid(ScrollViewEx& list, std::size_t rows, Size rowSize) {
    // Rounded up, so that a last row without a neighbour still gets its line: five rows make three
    // lines, and at a row height of 100 the content is 15 + 3 * 115 = 360 high.
    const std::size_t lines = (rows + 1) / 2;
    list.setNodeSize({list.getSize().width, kLineGap + static_cast<float>(lines) * (rowSize.height + kLineGap)});
}

std::string priceText(const Item& item) {
    // An item without a positive price shows no text, whatever it is paid with, gift codes
    // included.
    if (item.price <= 0) return "";
    switch (item.vtype) {
    case ItemCost::Money: return fmt::format("{}金币", item.price);
    case ItemCost::HuaFee: return fmt::format("{}话费券", item.price);
    case ItemCost::GiftCode: return "激活码";
    }
    return "";
}

bool enoughVouchers(const Item& item) {
    // Having exactly the price is enough. A shortfall is told to the player here, so callers only
    // have to stop.
    if (MyUserData->huaFee.get() >= item.price) return true;
    AlarmTip::play("您的话费券不足，快去赚取更多话费券吧！");
    return false;
}

void askToExchange(const Item& item) {
    // The confirm function keeps just the id, so it does not depend on the item still being there
    // when the player answers.
    const int id = item.id;
    MessageBoxData box{.text = fmt::format("是否将{}话费券兑换成{}？", item.price, item.name),
                       .leftText = "确定",
                       .leftFunc = [id] { globalRequestBuyItem({.itemId = id, .count = 1, .address = ""}); },
                       .singleBtn = true};
    WindowManager::getInstance().open<MessageBox>(std::move(box), WindowStyle::NORMAL);
}

/// The base edition always offers to show off a prize; the Apple edition while sharing is on; the others never.
bool showsOff() {
    const auto edition = static_cast<PlatformConfig>(PlatformManager::getInstance().platformId());
    if (edition == PlatformConfig::basePlatform) return true;
    // `shareFlag` is a shield as well: sharing is on while it is not set.
    return edition == PlatformConfig::applePlatform && !ShieldData::getInstance().shareFlag.get();
}

void showOff() {
    ShareRecord record{.title = " ", .content = " ", .image_type = "custom"};
    record.shareType = ShareType::kSHARE_POPUP;
    record.params = Json::object({{"drawType", 2}});
    NativeEvent::getInstance().GameShare(record);
}

} // namespace

ShopPopu::ShopPopu(std::string_view layout) : Popup(layout) {
    // Charges reported while the shop is open name the market as their scene.
    coverLobby(*this);
}

ShopPopu::~ShopPopu() = default;

void ShopPopu::fill(const LobbyPopupData& data) {
    ScrollBar::setDefaultImage("rank/scroller.png");
    auto& back = find<Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick([this] { dismiss(true); });
    for (const TabNodes& nodes : kTabs) {
        auto& button = find<Button>(nodes.button);
        button.enableAnim(false);
        button.setOnClick([this, tab = nodes.tab] { onClickTask(tab); });
    }
    find<Button>("img_coin_bg/btn_add").setOnClick([] { WindowManager::getInstance().open<GetWayDoor>(); });

    auto& coins = find("img_coin_bg/view_coin");
    MyUserData->money.bindNow(*this, [&coins](Coins money) { showBalance(coins, money); });
    auto& vouchers = find("img_huafei_bg/view_huafee");
    MyUserData->huaFee.bindNow(*this, [&vouchers](int huaFee) { showBalance(vouchers, huaFee); });
    // The record page is built from here alone; `onClickTask` merely sends the request for it.
    MyExchangeRecData->init.bind(*this, [this](bool) { initExchangeItemRec(); });
    // Packs that arrive while the shop is open take the place of those shown.
    MyPayData->init.bind(*this, [this](bool) {
        // A page not built yet needs nothing, as its first visit reads the list as it is by then.
        if (m_built[Tab::Gold]) initShop();
    });

    // Asked for after the binding above is in place, so that the arrival of the packs is noticed.
    PlatformManager::getInstance().requestChargeList(false);
    swingPageLantern(*this);
    // An index other than that of the prizes opens the coins, even the index of the items or the
    // records.
    onClickTask(data.index == static_cast<int>(Tab::Exchange) ? Tab::Exchange : Tab::Gold);
    adapterForExchange();
}

void ShopPopu::teardown() {
    // The flashes are played with `autoRelease` off, so they would outlast the shop unless
    // released here. This comes before the base teardown because their parents are icons inside
    // the shop's rows.
    for (const Handle<AtomAnimNode>& flash : m_coinFlashes)
        if (flash) flash->release();
    m_coinFlashes.clear();
    // The gift code popup is opened from an item of this shop and does not stay open without it.
    WindowManager::getInstance().closeWindowByTag(WindowTag::ActivationCodePopu, /*isOtherDismiss=*/true);
    Popup::teardown();
}

void ShopPopu::adapterForExchange() {
    if (!exchangesOff()) return;
    find("view_title/btn_exchange").setVisible(false);
    find("view_title/btn_exchange_rec").setVisible(false);
    // With the last two tabs hidden, the items tab is the right end of the strip and takes the
    // right end's image; the strip and its decoration are then pulled in to fit two tabs.
    find<Button>("view_title/btn_item").setFile("common/scenc_title_right_bg1.png");
    find("view_title").setSize(522, find("view_title").getSize().height);
    find("view_title/img_title_decorate_r").setPos(532, find("view_title/img_title_decorate_r").getUnalignPos().y);
    if (auto* strip = tryFind<DrawingBase>("img_huafei_bg")) strip->setVisible(false);
}

void ShopPopu::onClickTask(Tab tab) {
    if (tab == Tab::Item && exchangesOff()) {
        AlarmTip::play("敬请期待");
        tab = Tab::Gold;
    }
    // Stored after the redirect above, so `selected()` reports the coins and not the tab that was
    // refused.
    m_selected = tab;
    for (const TabNodes& nodes : kTabs) {
        const bool chosen = nodes.tab == tab;
        std::string_view normal = nodes.normal;
        std::string_view picked = nodes.chosen;
        // Each selection sets the image of every button again, so the right-end image that
        // `adapterForExchange` gave the items tab has to be repeated here.
        if (nodes.tab == Tab::Item && exchangesOff()) {
            normal = "common/scenc_title_right_bg1.png";
            picked = "common/scenc_title_right_bg2.png";
        }
        find<Button>(nodes.button).setFile(std::string(chosen ? picked : normal));
        find<Text>(nodes.label).setTextColor(chosen ? kSelectedLabel : kWhite);
        find(nodes.page).setVisible(chosen);
    }
    // The notice for an empty record list stays hidden until `initExchangeItemRec` finds that
    // there are no records.
    find("exchange_bg").setVisible(false);

    if (tab == Tab::ExchangeRec) {
        // Asked again on each visit and never marked as built, so that exchanges made in the
        // meantime can appear.
        GameSocketMgr->sendMsg(WebCommand::EXCHANGE_ITEM_REC_REQUEST);
        return;
    }
    // `m_built` holds no entry for a tab not visited yet; the lookup adds one as false.
    if (m_built[tab]) return;
    m_built[tab] = true;
    if (tab == Tab::Gold)
        initShop();
    else
        initItem(tab);
}

ScrollViewEx& ShopPopu::freshList(Tab tab) {
    auto& page = find(nodesOf(tab).page);
    // This drops the list given out before, so a returned reference holds only until the next call
    // for the same tab.
    page.removeAllChildren();
    const Size size = page.getSize();
    auto& list = page.add<ScrollViewEx>(0, 0, size.width, size.height);
    list.setScrollBarWidth(kScrollBar);
    return list;
}

void ShopPopu::initShop() {
    // Released before `freshList` empties the page, while the icons they play on still exist.
    // Clearing the handles keeps one flash for each pack when the list is built again.
    for (const Handle<AtomAnimNode>& flash : m_coinFlashes)
        if (flash) flash->release();
    m_coinFlashes.clear();
    ScrollViewEx& list = freshList(Tab::Gold);
    const std::vector<Shop>& packs = MyPayData->getData();
    for (std::size_t place = 0; place < packs.size(); ++place) createShopItem(list, packs[place], place, place == 0);
    // Rows share one layout, so the first gives the size for all. An empty list has no first row
    // and must not be asked for one.
    if (!packs.empty()) fitGrid(list, packs.size(), list.getChildren().front()->getSize());
}

void ShopPopu::createShopItem(ScrollViewEx& list, const Shop& goods, std::size_t place, bool first) {
    BaseLayer& row = addRow(list, "shopItemLayout");
    placeInGrid(row, place);
    fitText(row.find<Text>("btn_bg/text_title"), goods.pname, kTitleRoom);
    row.find<TextView>("btn_bg/text_desc").setText(goods.pdesc);
    row.find<Text>("btn_bg/img_price_bg/text_info").setText(yuanText(goods.pamount));
    // The extra picture marks the first pack of the list and no other.
    row.find("btn_bg/img_item").setVisible(first);

    auto& icon = row.find("btn_bg/img_icon");
    const int rank = coinFlashRank(*MyPayData, goods.pamount);
    // The handle is kept because the flash plays until `initShop` or `teardown` releases it.
    m_coinFlashes.push_back(AtomAnimManager::getInstance().playAnim(
        fmt::format("atomAnimTable/coinflash{}", rank),
        {.x = 0, .y = 0, .parent = &icon, .level = kCoinFlashLevel, .autoRelease = false}));

    // The pack is captured by value, since the list it came from may be replaced while the row is
    // still on screen.
    row.find<Button>("btn_bg").setOnClick([goods] { PlatformManager::getInstance().selectPayWay(goods, false); });
}

void ShopPopu::initItem(Tab tab) {
    ScrollViewEx& list = freshList(tab);
    // Items and prizes share the row layout and differ only in the list they are read from.
    const ItemData& items = tab == Tab::Item ? *ItemConfig : *ExchangeItemConfig;
    const auto& records = items.getData();
    for (std::size_t place = 0; place < records.size(); ++place) createItemItem(list, records[place], place);
    if (!records.empty()) fitGrid(list, records.size(), list.getChildren().front()->getSize());
}

void ShopPopu::createItemItem(ScrollViewEx& list, const std::shared_ptr<Item>& item, std::size_t place) {
    BaseLayer& row = addRow(list, "itemItemLayout");
    placeInGrid(row, place);
    fitText(row.find<Text>("btn_bg/view_title/text_title"), item->name, kItemTitleRoom);
    row.find<TextView>("btn_bg/view_desc/text_desc").setText(item->desc);
    row.find<Text>("btn_bg/view_title/text_info").setText(priceText(*item));
    showItemPicture(row.find("btn_bg/img_view"), *item);
    // The shared pointer in the handler keeps the item alive for as long as its row can be tapped.
    row.find<Button>("btn_bg").setOnClick([item] { onItemTapped(item); });
}

void ShopPopu::onItemTapped(const std::shared_ptr<Item>& tapped) {
    WindowManager& windows = WindowManager::getInstance();
    const Item& item = *tapped;
    // Decided by type before the way of paying is looked at: such an item goes to `WriteMsgPopu`,
    // and only when the vouchers cover its price.
    if (item.type == ItemTypeVR::RType) {
        if (enoughVouchers(item)) windows.open<WriteMsgPopu>(tapped);
        return;
    }
    switch (item.vtype) {
    case ItemCost::Money: {
        // The item's id doubles as its `ItemType`. An id that is no known type, or a type that
        // `ItemSupportMap` turns down, ends with a tip instead of the purchase popup.
        const auto type = knownEnum<ItemType>(item.id);
        if (!type || !ItemSupportMap(*type)) {
            AlarmTip::play("该版本不支持购买此种类型的道具");
            return;
        }
        windows.open<BuyPropPopu>({.itemType = item.id, .price = item.price, .buyNum = 1});
        return;
    }
    case ItemCost::HuaFee:
        // Vouchers are checked before the question, so the player is not asked about an exchange
        // that they cannot pay.
        if (enoughVouchers(item)) askToExchange(item);
        return;
    case ItemCost::GiftCode: windows.open<ActivationCodePopu>(tapped); return;
    }
}

void ShopPopu::initExchangeItemRec() {
    const auto& records = MyExchangeRecData->getData();
    // Records can arrive after the player has moved to another tab, so the notice also depends on
    // the tab selected now.
    find("exchange_bg").setVisible(records.empty() && m_selected == Tab::ExchangeRec);
    if (records.empty()) {
        // Rows from an earlier answer would otherwise remain under the notice.
        find(nodesOf(Tab::ExchangeRec).page).removeAllChildren();
        return;
    }
    ScrollViewEx& list = freshList(Tab::ExchangeRec);
    for (std::size_t place = 0; place < records.size(); ++place) createExchangeItemRec(list, records[place], place);
    const Size row = list.getChildren().front()->getSize();
    // One record a line, each followed by its gap: four records 120 high make 4 * 150 = 600.
    list.setNodeSize({list.getSize().width, static_cast<float>(records.size()) * (row.height + kRecordGap)});
}

void ShopPopu::createExchangeItemRec(ScrollViewEx& list, const std::shared_ptr<ExchangeRec>& record,
                                     std::size_t place) {
    BaseLayer& row = addRow(list, "exchangeRecItem");
    const Size size = row.getSize();
    // Centred in the list and then moved right by 35: a row 900 wide in a list of 1000 stands at
    // 50 + 35 = 85.
    row.setPos((list.getSize().width - size.width) / 2 + kRecordX,
               static_cast<float>(place) * (size.height + kRecordGap));
    row.find<Text>("img_bg/view_title/text_gname").setText(record->gname);
    row.find<Text>("img_bg/view_title/text_status").setText(record->status);
    row.find<Text>("img_bg/view_time/text_time_day").setText(record->time);
    row.find("img_bg/view_time/text_time_min").setVisible(false);
    showItemPicture(row.find("img_bg/img_icon"), *record);

    auto& view = row.find<Button>("img_bg/btn_left");
    // A record of type `VType` has no details to open, so its view button is hidden.
    view.setVisible(record->type != ItemTypeVR::VType);
    view.setOnClick([record] { WindowManager::getInstance().open<WriteMsgShowPopu>(record); });
    auto& share = row.find<Button>("img_bg/btn_right");
    const bool shown = showsOff();
    share.setVisible(shown);
    share.setOnClick(showOff);
    // Without the share button, the view button moves into its place and leaves no hole at the
    // right.
    if (!shown) view.setPos(share.getUnalignPos().x, share.getUnalignPos().y);
}

} // namespace mj
