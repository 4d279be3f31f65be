/*
 * Puts the shop and the popups around it into the window table: the initialisers of the
 * namespace-scope constants call `windowRow`, so the rows are made during static initialisation. A
 * row names its layout, z-order and closing flags, and most rows add a function that returns
 * sample parameters, a stage function that fills shared player and shop data, or both. The sample
 * builders at the top feed the two kinds of function. The z-orders form one ladder, from the shop
 * at 36 to the payment confirmation at 190, so a new row has to be fitted between its neighbours.
 */
#include "app/pay/unite_pay.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"
#include "screens/store/activation_code_popu.h"
#include "screens/store/buy_prop_popu.h"
#include "screens/store/first_pay_bag_popu.h"
#include "screens/store/pay_popu.h"
#include "screens/store/recharge_popu.h"
#include "screens/store/shop_popu.h"
#include "screens/store/write_msg_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

// Takes the price in whole yuan and converts it on the way into `pamount`, so callers write 6 for
// a pack of 6 yuan. The description is built from the name, so a longer name lengthens both texts.
Shop samplePack(int id, int yuan, Coins coins, std::string name) {
    return {.id = id,
            .pamount = fenOfYuan(yuan),
            .pchips = coins,
            .pname = name,
            .pdesc = "超值购买" + name + "，再送幸运礼包"};
}

// `price` has no unit of its own: `cost`, kept in `vtype`, says what it counts, so 2'000 with
// `Money` means coins while 5 with `HuaFee` means vouchers.
std::shared_ptr<Item> sampleItem(int id, std::string name, std::string desc, ItemTypeVR type, ItemCost cost,
                                 std::int64_t price) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->name = std::move(name);
    item->desc = std::move(desc);
    item->type = type;
    item->vtype = cost;
    item->price = price;
    return item;
}

// The prize's name goes to `gname`, while `name` is the recipient's, the one that
// `WriteMsgShowPopu` displays. Recipient and time are the same in each sample record.
std::shared_ptr<ExchangeRec> sampleRecord(int id, std::string name, ItemTypeVR type, std::string status) {
    auto record = std::make_shared<ExchangeRec>();
    record->id = id;
    record->gname = std::move(name);
    record->type = type;
    record->status = std::move(status);
    record->time = "2026-12-29 20:25";
    record->name = "欧阳长长的名字";
    record->phone = "13812345678";
    record->address = "江苏省苏州市姑苏区平江路一百二十八号茶馆后院东厢房二楼";
    return record;
}

void stageBalances() {
    // More than 32 bits can hold, so this balance also exercises the wide coin type.
    MyUserData->setMoney(9'876'543'210);
    MyUserData->huaFee.set(1'234'567);
}

// Fills the balances and then the four lists: coin packs, items, voucher exchanges and past
// exchanges. Other stages and samples lean on these entries, so ids and prices changed here must
// be followed there.
void stageShop() {
    stageBalances();
    MyPayData->assign({samplePack(1, 6, 60'000, "6万金币"), samplePack(2, 12, 130'000, "13万金币"),
                       samplePack(3, 30, 350'000, "35万金币"), samplePack(4, 98, 1'200'000, "120万金币"),
                       samplePack(5, 648, 99'999'999, "9999万金币大礼包")});
    ItemConfig->assign({sampleItem(22, "喇叭", "在世界频道说一句话", ItemTypeVR::VType, ItemCost::Money, 2'000),
                        sampleItem(9999, "礼包码", "输入礼包码领取礼包", ItemTypeVR::VType, ItemCost::GiftCode, 1)});
    // One entry of each type: 999 is a `VType` item of coins, 201 an `RType` item that is posted
    // to an address. Both prices lie below the 1'234'567 that `stageBalances` sets.
    ExchangeItemConfig->assign(
        {sampleItem(999, "5万金币", "用话费券兑换金币", ItemTypeVR::VType, ItemCost::HuaFee, 5),
         sampleItem(201, "麻将抱枕绣花款", "寄到您填写的地址，包邮到家", ItemTypeVR::RType, ItemCost::HuaFee, 99'999)});
    // The records reuse the ids 201 and 999 of the exchange items above, with the same names and
    // types.
    MyExchangeRecData->assign({sampleRecord(201, "麻将抱枕绣花款", ItemTypeVR::RType, "已寄出"),
                               sampleRecord(999, "5万金币", ItemTypeVR::VType, "已到账")});
}

/// The dearest pack, with the longest name.
RechargeOffer sampleOffer() {
    // Counted from 0, 4 is the place of pack 5 in the list of `stageShop`. The pack's values are
    // repeated here, so the two places must change together.
    return {.goodsIndex = 4,
            .goodsInfo = samplePack(5, 648, 99'999'999, "9999万金币大礼包"),
            .chargeType = ChargeType::LobbyNotEnoughMoney};
}

void stageFirstPack() {
    stageShop();
    FirstPayBag& pack = *MyFirstPayBagData;
    // Clearing comes before the fields are set, since afterwards it would wipe them.
    pack.clear();
    pack.open = true;
    // The figures in the title are typed by hand and must follow the fields below: 99'999'999
    // coins are written as 9999万, cut down to whole ten thousands, and 648 is the price in yuan.
    pack.title = "首次充值648元即得9999万金币，再送8888万金币，仅此一次";
    pack.money = 99'999'999;
    pack.gif = 88'888'888;
    pack.rmb = fenOfYuan(648);
    pack.init = true;
}

// Shared by the stage and the samples of both payment rows. It stands above those rows because
// constants of one source file are initialised from top to bottom.
const Shop kSampleGoods = samplePack(3, 30, 99'999'999, "9999万金币超值至尊大礼包加赠幸运喇叭十个");

/// Every method of the main edition open, the SMS one with a quota that the price fits.
void stagePayMethods() {
    // Replaces the packs with this one alone, the same goods that the payment row passes as its
    // parameter.
    MyPayData->assign({kSampleGoods});
    unitePayTables().UnitePaySupportConfigMap = {
        {.id = pay::ALI_PAY}, {.id = pay::WECHAT_PAY}, {.id = pay::UNION_PAY}, {.id = pay::MOBILEMM_PAY, .limit = 50}};
}

} // namespace

// Full-screen: the shade never shows. Its popups stand above it, and the recharge above them.
const bool kShopRow = windowRow<ShopPopu>(
    {.layout = "shopPopu", .zOrder = 36, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return LobbyPopupData{.index = 1}; }, stageShop);
// Item 22 is the horn of `stageShop`, but just the balances are staged here. Even with the price
// taken per piece, three come to 370'370'367, well within the staged coins.
const bool kBuyPropRow = windowRow<BuyPropPopu>(
    {.layout = "buyPropPopu", .zOrder = 44, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return BuyPropData{.itemType = 22, .price = 123'456'789, .buyNum = 3}; }, stageBalances);
const bool kActivationCodeRow = windowRow<ActivationCodePopu>(
    {.layout = "activationCodePopu", .zOrder = 46, .bgTouchHide = true, .backHide = true, .stateRemove = true});
// The row supplies no sample item; `WriteMsgPopu::fill` turns a null item into id 0.
const bool kWriteMsgRow = windowRow<WriteMsgPopu>(
    {.layout = "writeMsgPopu", .zOrder = 48, .bgTouchHide = true, .backHide = true, .stateRemove = true});
// Over the shop and its popups, since either may run short; the pay popups stand above both.
const bool kRechargeRow = windowRow<RechargePopu>(
    {.layout = "rechargePopu", .zOrder = 52, .bgTouchHide = true, .backHide = true, .stateRemove = true}, sampleOffer,
    stageShop);
const bool kFirstPayBagRow = windowRow<FirstPayBagPopu>(
    {.layout = "firstGiftBagLayout", .zOrder = 54, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return ChargeRequest{.chargeType = ChargeType::BrokeCharge}; }, stageFirstPack);
// Needs a sample record, because `fill` shows a tip and leaves the fields alone when it gets none.
const bool kWriteMsgShowRow = windowRow<WriteMsgShowPopu>(
    {.layout = "writeMsgShowPopu", .zOrder = 50, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return sampleRecord(201, "麻将抱枕绣花款", ItemTypeVR::RType, "已寄出"); });
// The choice of a method and its confirmation stand above every popup that buys, below the message boxes.
const bool kPayRow = windowRow<PayPopu>(
    {.layout = "payPopu", .zOrder = 180, .backHide = true, .stateRemove = true},
    [] { return PayBundle{.goodsInfo = kSampleGoods}; }, stagePayMethods);
// Like the choice of a method, and unlike the rows above, this one does not set `bgTouchHide`. At
// 190 it covers the choice at 180.
const bool kPayComfirmRow =
    windowRow<PayComfirmPopu>({.layout = "payComfirmPopu", .zOrder = 190, .backHide = true, .stateRemove = true}, [] {
        // The 30 yuan in the text are typed by hand and must match the price of `kSampleGoods`;
        // the name is taken from it.
        return PayConfirmData{.text = "亲爱的玩家，您即将购买" + kSampleGoods.pname +
                                      "，花费30元。确认则进行充值，关闭不扣费。你确定要购买吗？"};
    });

} // namespace mj
