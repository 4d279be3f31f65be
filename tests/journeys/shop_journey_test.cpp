// The shop against the stand-in: its coin packs sparkle, coins buy trumpets and the stand-in charges them, a gift code
// from the stand-in's list is redeemed once and refused the second time, and a prize is exchanged for vouchers with
// its shipping details, which the records show and the next prize starts with.
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "engine/keyboard.h"
#include "engine/res_text.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/store/activation_code_popu.h"
#include "screens/store/buy_prop_popu.h"
#include "screens/store/shop_popu.h"
#include "screens/store/write_msg_popu.h"
#include "support/journey/game_test.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_editor.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

#include <limits>

namespace mj {
namespace {

class ShopJourney : public GameTest {
protected:
    ShopJourney() {
        // as gives null for a packet that is no PhpRequest, so the pointer is tested before the
        // command is. Other commands are passed over, which lets tests count purchases by the size
        // of the list. The listener uses this and is tied to scope.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>();
                request && request->cmd == WebCommand::BUY_ITEM_PHP_REQUEST)
                purchases.push_back(request->envelope["api"]["param"].encode());
        });
    }

    void openShop() {
        startGame();
        // Login alone is not enough: the item configuration has to be there too before tests look
        // up goods by name.
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && ItemConfig->init.get(); }));
        advance(1s);
        closeLobbyPopups();
        tap("btn_shop");
        ASSERT_TRUE(advanceUntil([] { return shop() != nullptr; }));
        advance(500ms);
    }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    // Null while the shop is not open, since dynamic_cast passes a null pointer through. openShop
    // waits on that, and other callers use the pointer without a check once the shop is up.
    static ShopPopu* shop() {
        return dynamic_cast<ShopPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::ShopPopu));
    }

    static GameWindow* window(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag); }

    /// The rows of a tab's page, in their order.
    static std::vector<DrawingBase*> rows(std::string_view page) {
        auto& holder = find(std::string("shopPopu/") + std::string(page));
        // A page that is not filled yet has no scroll view. Returning no rows instead of failing
        // lets a test wait until they appear.
        if (holder.getChildren().empty()) return {};
        return dynamic_cast<ScrollView&>(*holder.getChildren().front()).getChildren();
    }

    /// The row of the item with this name on the items or exchange page.
    static DrawingBase& itemRow(std::string_view page, std::string_view name) {
        // Compares the title exactly and returns the first match. The reference is good only as
        // long as the page keeps that row.
        for (DrawingBase* row : rows(page))
            if (row->find<Text>("btn_bg/view_title/text_title").getText() == name) return *row;
        // A reference cannot stand for a missing row, so the search throws, and the failure then
        // names the item that was looked for.
        throw std::logic_error("no row for " + std::string(name));
    }

    static std::string toast() {
        // tryFind returns null when there is no toast, which is a normal case here and gives an
        // empty string. Otherwise the first text below the tip is its message.
        DrawingBase* tip = stageRoot().tryFind("alarmTip");
        if (!tip) return "";
        const auto texts = below<Text>(*tip);
        return texts.empty() ? "" : texts.front()->getText();
    }

    /// The shop's items, and the gift-code popup from them.
    void openGiftCode() {
        openShop();
        tap("shopPopu/view_title/btn_item");
        tap(itemRow("view_item", "礼包码").find("btn_bg"));
        ASSERT_TRUE(advanceUntil([] { return window(WindowTag::ActivationCodePopu) != nullptr; }));
        advance(500ms);
    }

    // Sets the text directly, without tap or keyboard, so it replaces what an earlier call left in
    // the field. The wait at the end is for the answer, so callers can check the toast and
    // balances at once.
    void typeCode(const std::string& code) {
        find<EditTextView>("activationCodePopu/img_bg/view_body/view_input/editbox").setText(code);
        tap("activationCodePopu/img_bg/view_body/submit_btn");
        advance(500ms);
    }

    /// The parameters of each purchase that reached the stand-in, as JSON text.
    std::vector<std::string> purchases;
};

TEST_F(ShopJourney, CoinsBuyTrumpetsThatTheStandinCharges) {
    openShop();
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());
    // Packs that arrive while the shop is open are shown, each with its coin flash.
    MyPayData->assign(
        {{.id = 1, .pamount = fenOfYuan(6)}, {.id = 2, .pamount = fenOfYuan(30)}, {.id = 3, .pamount = fenOfYuan(6)}});
    // Set after the list is assigned, so that whoever reacts to it finds the three packs in place.
    MyPayData->init.set(true);
    ASSERT_EQ(rows("view_shop").size(), 3u);
    EXPECT_EQ(shop()->coinFlashCount(), 3u);
    // The rows keep the order of the list: index 2 is the pack with id 3, which costs six yuan
    // like the first but still has a row of its own.
    EXPECT_EQ(rows("view_shop")[2]->find<Text>("btn_bg/img_price_bg/text_info").getText(), "6元");

    account().money = 100'000;
    MyUserData->setMoney(100'000);
    const int trumpets = account().trumpets;
    tap("shopPopu/view_title/btn_item");
    tap(itemRow("view_item", "喇叭").find("btn_bg"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::BuyPropPopu) != nullptr; }));
    advance(500ms);
    tap("buyPropPopu/img_bg/right_view/add_btn");
    tap("buyPropPopu/img_bg/right_view/add_btn");
    // The count starts at one and two taps make it three, at 2,000 coins apiece.
    EXPECT_EQ(find<Text>("buyPropPopu/img_bg/right_view/total_price").getText(), "总价：6,000金币");
    tap("buyPropPopu/img_bg/buy_btn");
    ASSERT_TRUE(advanceUntil([&] { return account().trumpets == trumpets + 3; }));
    advance(500ms);
    EXPECT_EQ(MyPackageData->trumpetNum.get(), account().trumpets);
    EXPECT_EQ(account().money, 100'000 - 3 * 2'000);
    EXPECT_EQ(MyUserData->money.get(), account().money);
    EXPECT_EQ(window(WindowTag::BuyPropPopu), nullptr) << "it closes once the purchase is sent";
}

TEST_F(ShopJourney, BuyingAPropIsCheckedAndClamped) {
    openShop();
    // A million coins would pay for 500 pieces at 2,000 each, so the limit on one purchase is met
    // long before the balance runs out.
    account().money = 1'000'000;
    MyUserData->setMoney(1'000'000);
    // A count from the caller beyond the limit is brought back within it, and the limit holds while plus is held.
    auto* popup = WindowManager::getInstance().open<BuyPropPopu>({.itemType = 22, .price = 2'000, .buyNum = 150});
    ASSERT_NE(popup, nullptr);
    advance(500ms);
    // The 150 passed in has become kMostAtOnce, the limit that the toast below gives as 100.
    EXPECT_EQ(popup->count(), BuyPropPopu::kMostAtOnce);
    const Vec2 plus = centerOf(find("buyPropPopu/img_bg/right_view/add_btn"));
    // The finger stays down while time advances, which is what makes the button repeat. The
    // matching kFingerUp ends it, and without that the count would go on changing in the next
    // steps.
    finger(kFingerDown, plus);
    advance(1s);
    finger(kFingerUp, plus);
    EXPECT_EQ(toast(), "每次限购100个哦");
    EXPECT_EQ(popup->count(), BuyPropPopu::kMostAtOnce);
    // Minus repeats while held and stops at one.
    const Vec2 minus = centerOf(find("buyPropPopu/img_bg/right_view/sub_btn"));
    finger(kFingerDown, minus);
    advance(3s);
    // Going from 100 to below 80 takes more than 20 steps, which a button that does not repeat
    // could not do in one press. The ten seconds after that are for the rest of the way.
    EXPECT_LT(popup->count(), 80);
    advance(10s);
    finger(kFingerUp, minus);
    EXPECT_EQ(popup->count(), 1);

    // Plus stops, silently while held, where the coins run out.
    MyUserData->setMoney(5'000);
    finger(kFingerDown, plus);
    advance(2s);
    finger(kFingerUp, plus);
    // 5,000 coins pay for two at 2,000 each, and a third would need 6,000. Just the client's
    // balance was lowered, so it is the popup's own check that stops here.
    EXPECT_EQ(popup->count(), 2);
    tap("buyPropPopu/img_bg/right_view/add_btn");
    EXPECT_EQ(toast(), "金币不足，不能购买更多啦");

    // Signed out, nothing is bought.
    MyUserData->isLogin.set(false);
    const int trumpets = account().trumpets;
    // Two pieces cost 4,000 of the 5,000 coins left, so it is the missing login alone that
    // prevents this purchase.
    tap("buyPropPopu/img_bg/buy_btn");
    advance(1s);
    EXPECT_EQ(account().trumpets, trumpets);
    EXPECT_EQ(toast(), "请登录后重试");
}

TEST_F(ShopJourney, AGiftCodeFromTheStandinsListIsRedeemedOnceAndRefusedTheSecondTime) {
    ASSERT_NO_FATAL_FAILURE(openGiftCode());

    typeCode("");
    EXPECT_EQ(toast(), "激活码为空，请重新输入");
    typeCode("没有这个码");
    EXPECT_EQ(toast(), "礼包码无效");

    // Taken after the empty and the unknown code, so the comparison below measures the good code
    // by itself.
    const Coins before = account().money;
    typeCode("MAJIANG2026");
    EXPECT_EQ(account().money, before + 20'000);
    EXPECT_EQ(MyUserData->money.get(), account().money);
    // A redeemed code leaves the field empty with its hint showing again, whereas a refused one
    // stays there to be corrected.
    EXPECT_EQ(find<EditTextView>("activationCodePopu/img_bg/view_body/view_input/editbox").getText(), "");
    EXPECT_TRUE(isShown("activationCodePopu/img_bg/view_body/view_input/edit_tip"));

    advance(3s);
    typeCode("MAJIANG2026");
    EXPECT_EQ(toast(), "该礼包码已经兑换过了");
    EXPECT_EQ(account().money, before + 20'000);
    EXPECT_EQ(find<EditTextView>("activationCodePopu/img_bg/view_body/view_input/editbox").getText(), "MAJIANG2026")
        << "a refused code stays in the field";

    // The shop's going closes the gift-code popup as closed from outside.
    std::optional<bool> fromOutside;
    // The optional is empty until this popup's closing is heard, so both a missing event and a
    // closing from inside fail the comparison with true. The tag is checked because other popups
    // may close as well.
    listen<ClosePopu>(scope, [&fromOutside](const ClosePopu& closed) {
        if (closed.popuId == WindowTag::ActivationCodePopu) fromOutside = closed.isOtherDismiss;
    });
    shop()->releaseWindow();
    advance(100ms);
    EXPECT_EQ(window(WindowTag::ActivationCodePopu), nullptr);
    EXPECT_EQ(fromOutside, true);
    // The flag is set while the shop is open, as the first test checks, and the shop's going has
    // to clear it.
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
}

TEST_F(ShopJourney, ATapBesideTheGiftCodePopupWhileTypingKeepsThePopupAndTheCode) {
    ASSERT_NO_FATAL_FAILURE(openGiftCode());
    const char* const field = "activationCodePopu/img_bg/view_body/view_input/editbox";
    tap(field);
    // The text is not ended with Enter, so the input is still open when the tap beside the popup
    // comes.
    ASSERT_TRUE(Keyboard::getInstance().receive(TextInput{"MAJIANG"}));
    // Beside the popup, with the input bar open, a tap only puts the text away.
    const Vec2 beside{20, 700};
    tapAt(beside);
    advance(500ms);
    // The first tap has ended the typing and nothing else. The popup is still there, and its field
    // holds the text although it was never confirmed with Enter.
    EXPECT_EQ(TextEditor::current(), nullptr);
    ASSERT_NE(window(WindowTag::ActivationCodePopu), nullptr);
    EXPECT_EQ(find<EditTextView>(field).getText(), "MAJIANG");
    // Once it is put away, the same tap closes the popup.
    tapAt(beside);
    EXPECT_TRUE(advanceUntil([] { return window(WindowTag::ActivationCodePopu) == nullptr; }));
}

TEST_F(ShopJourney, TheLargestBalancesStayWithinTheirFrames) {
    openShop();
    MyUserData->setMoney(std::numeric_limits<Coins>::max());
    MyUserData->huaFee.set(std::numeric_limits<int>::max());
    // The right edge of a widget on the surface. Digits and frame have different parents, so their
    // own positions could not be compared directly.
    const auto endOf = [](const DrawingBase& node) { return node.convertPointToSurface({node.getSize().width, 0}).x; };
    for (const char* path : {"shopPopu/img_coin_bg/view_coin", "shopPopu/img_huafei_bg/view_huafee"}) {
        const DrawingBase& view = find(path);
        ASSERT_EQ(view.getChildren().size(), 1u) << path;
        const DrawingBase& row = *view.getChildren().front();
        // The largest int, 2,147,483,647, has ten digits and three commas, which makes 13
        // pictures. Coins have to show at least as many, so a balance that was shortened to fit
        // would be caught.
        EXPECT_GE(row.getChildren().size(), 13u) << path << ": every digit and comma is drawn";
        for (const DrawingBase* digit : row.getChildren()) EXPECT_LE(endOf(*digit), endOf(view) + 0.01f) << path;
    }
}

class ShopLayout : public ShopJourney, public testing::WithParamInterface<PixelSize> {
protected:
    // The screen is set in the constructor, before openShop starts the game, so the shop is laid
    // out for this size from the beginning.
    ShopLayout() { setScreen(GetParam()); }
};

TEST_P(ShopLayout, TheBalancesStandOverTheGoodsFromTheLeftColumnOn) {
    openShop();
    // The first two rows stand for the left and the right column, so both must exist before they
    // are measured.
    ASSERT_TRUE(advanceUntil([] { return rows("view_shop").size() >= 2; }));
    const Rect left = screenRectOf(*rows("view_shop")[0]);
    const Rect right = screenRectOf(*rows("view_shop")[1]);
    const Rect coins = screenRectOf(find("shopPopu/img_coin_bg"));
    const Rect vouchers = screenRectOf(find("shopPopu/img_huafei_bg"));
    // The coins have to begin within the left column: if that starts at 300 and is 400 wide,
    // anything from 300 to just under 700 will do. The vouchers may end no further right than the
    // right column does.
    EXPECT_GE(coins.x, left.x) << "at " << GetParam().width;
    EXPECT_LT(coins.x, left.x + left.width) << "at " << GetParam().width;
    EXPECT_LE(vouchers.x + vouchers.width, right.x + right.width) << "at " << GetParam().width;
}

// The generator names the cases by size, such as 1280x720. GoogleTest accepts just letters, digits
// and underscores in such names, so the x may not become another sign.
INSTANTIATE_TEST_SUITE_P(BothWidths, ShopLayout, testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ShopJourney, APrizeGoesWhereTheFormSaysAndTheNextOneStartsThere) {
    openShop();
    account().huaFee = 800;
    MyUserData->huaFee.set(800);
    tap("shopPopu/view_title/btn_exchange");
    tap(itemRow("view_exchange", "麻将抱枕").find("btn_bg"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::WriteMsgPopu) != nullptr; }));
    advance(500ms);
    // These three refer into the form and are good only while it is open. The second form further
    // down is looked up anew.
    auto& name = find<EditTextView>("writeMsgPopu/img_bg/img_name/etv_name");
    auto& phone = find<EditText>("writeMsgPopu/img_bg/img_tel/et_tel");
    auto& address = find<EditTextView>("writeMsgPopu/img_bg/img_address/etv_adress");
    EXPECT_EQ(trim(name.getText()), "") << "a first prize starts with empty fields";

    name.setText("张三");
    // Ten digits, one fewer than the number accepted below. The form has to stop here, before an
    // exchange reaches the account.
    phone.setText("1381234567");
    tap("writeMsgPopu/img_bg/btn_sure");
    EXPECT_EQ(toast(), "请填写正确的手机号码");
    EXPECT_EQ(account().exchanges.size(), 0u);

    phone.setText("13812345678");
    address.setText("苏州平江路128号");
    tap("writeMsgPopu/img_bg/btn_sure");
    ASSERT_TRUE(advanceUntil([this] { return !account().exchanges.empty(); }));
    EXPECT_EQ(account().exchanges.front().receiver, "张三");
    EXPECT_EQ(account().exchanges.front().address, "苏州平江路128号");
    // The prize costs 500 of the 800 vouchers. The client learns of it later than the account,
    // hence the wait that follows.
    EXPECT_EQ(account().huaFee, 300);
    ASSERT_TRUE(advanceUntil([] { return MyUserData->huaFee.get() == 300; }));
    advance(500ms);

    tap("shopPopu/view_title/btn_exchange_rec");
    ASSERT_TRUE(advanceUntil([] { return rows("view_exchange_rec").size() == 1; }));
    DrawingBase& record = *rows("view_exchange_rec").front();
    EXPECT_EQ(record.find<Text>("img_bg/view_title/text_gname").getText(), "麻将抱枕");
    tap(record.find("img_bg/btn_left"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::WriteMsgShowPopu) != nullptr; }));
    advance(500ms);
    EXPECT_EQ(find<Text>("writeMsgShowPopu/img_bg/text_tel").getText(), "13812345678");
    WindowManager::getInstance().closeWindowByTag(WindowTag::WriteMsgShowPopu);

    // The next prize's form starts with the details given, kept under the player's own id.
    WindowManager::getInstance().open<WriteMsgPopu>(ExchangeItemConfig->getItemConfigById(501));
    // This form was opened by the item's id instead of a tap in the list, so what it shows at the
    // start comes from the saved details and not from the form before.
    advance(500ms);
    EXPECT_EQ(find<EditText>("writeMsgPopu/img_bg/img_tel/et_tel").getText(), "13812345678");
    // The name of the store carries the player's id, contact7 for an id of 7, so two players on
    // one device do not see each other's address.
    EXPECT_EQ(WriteMsgPopu::contactDictName(), "contact" + std::to_string(MyUserData->id.get().value));
}

TEST_F(ShopJourney, AnEmptyFieldOfThePrizeFormSaysWhatGoesInIt) {
    openShop();
    WindowManager::getInstance().open<WriteMsgPopu>(ExchangeItemConfig->getItemConfigById(501));
    advance(500ms);
    auto& name = find<EditTextView>("writeMsgPopu/img_bg/img_name/etv_name");
    auto& phone = find<EditText>("writeMsgPopu/img_bg/img_tel/et_tel");
    auto& address = find<EditTextView>("writeMsgPopu/img_bg/img_address/etv_adress");
    // Calls the base class's getText by name to get the text that is drawn, hint included. The
    // field's own getText gives what was entered, so an empty field yields an empty string there
    // and its hint here.
    const auto shown = [](const EditTextView& field) { return field.TextView::getText(); };
    EXPECT_EQ(shown(name), "请输入姓名");
    EXPECT_EQ(phone.shownText(), "输入手机号码");
    EXPECT_EQ(shown(address), "输入详细地址");

    // A name or an address of blanks is emptied, and the field says again what goes in it.
    for (const char* path : {"writeMsgPopu/img_bg/img_name/etv_name", "writeMsgPopu/img_bg/img_address/etv_adress"}) {
        tap(path);
        ASSERT_TRUE(Keyboard::getInstance().receive(TextInput{"   "}));
        ASSERT_TRUE(Keyboard::getInstance().receive(KeyInput{Key::Enter}));
        advance(100ms);
    }
    EXPECT_EQ(toast(), "请填写您的姓名");
    EXPECT_EQ(name.getText(), "");
    EXPECT_EQ(shown(name), "请输入姓名");
    EXPECT_EQ(address.getText(), "");
    EXPECT_EQ(shown(address), "输入详细地址");

    // The address, a box of two lines, is written from its top.
    tap("writeMsgPopu/img_bg/img_address/etv_adress");
    ASSERT_TRUE(Keyboard::getInstance().receive(TextInput{"北京"}));
    ASSERT_TRUE(Keyboard::getInstance().receive(KeyInput{Key::Enter}));
    // The picture shown need not be a text, in which case the cast gives null and the assertion
    // below ends the test before the layout is read.
    const auto* res = dynamic_cast<const ResText*>(address.textImage().shownRes());
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->layout().lines.size(), 1u);
    EXPECT_EQ(res->layout().lines.front().box.y, 0) << "a short address stands at the top, not in the middle";
}

TEST_F(ShopJourney, EachFormSendsOnlyWhatItFillsIn) {
    openShop();
    account().money = 100'000;
    MyUserData->setMoney(100'000);
    account().huaFee = 800;
    MyUserData->huaFee.set(800);
    const int trumpets = account().trumpets;
    const auto closed = [](WindowTag tag) { return window(tag) == nullptr; };

    // A trumpet for coins.
    tap("shopPopu/view_title/btn_item");
    tap(itemRow("view_item", "喇叭").find("btn_bg"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::BuyPropPopu) != nullptr; }));
    advance(500ms);
    tap("buyPropPopu/img_bg/buy_btn");
    // The request must have arrived and the popup must be gone, since the next tap is meant for
    // the list beneath it.
    ASSERT_TRUE(advanceUntil([&] { return closed(WindowTag::BuyPropPopu) && purchases.size() == 1; }));
    advance(3s);

    // A gift code.
    tap(itemRow("view_item", "礼包码").find("btn_bg"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::ActivationCodePopu) != nullptr; }));
    advance(500ms);
    typeCode("MAJIANG2026");
    ASSERT_EQ(purchases.size(), 2u);
    // Unlike the popup for buying trumpets, this one stays open after a success, so the test
    // closes it to reach the list again.
    WindowManager::getInstance().closeWindowByTag(WindowTag::ActivationCodePopu);
    advance(3s);

    // Coins for vouchers, once the question is answered.
    tap("shopPopu/view_title/btn_exchange");
    tap(itemRow("view_exchange", "5万金币").find("btn_bg"));
    // In this question the left button is the one that agrees, while the download question in the
    // settings is confirmed on the right.
    tapWhenShown("messageBox/img_bg/left_btn");
    ASSERT_TRUE(advanceUntil([&] { return purchases.size() == 3; }));
    advance(3s);

    // A prize, with where it goes.
    tap(itemRow("view_exchange", "麻将抱枕").find("btn_bg"));
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::WriteMsgPopu) != nullptr; }));
    advance(500ms);
    find<EditTextView>("writeMsgPopu/img_bg/img_name/etv_name").setText("张三");
    find<EditText>("writeMsgPopu/img_bg/img_tel/et_tel").setText("13812345678");
    find<EditTextView>("writeMsgPopu/img_bg/img_address/etv_adress").setText("苏州平江路128号");
    tap("writeMsgPopu/img_bg/btn_sure");
    ASSERT_TRUE(advanceUntil([&] { return purchases.size() == 4; }));

    // Compared as text, so the order of the keys counts as well as their values. Phone and name
    // are left out altogether except for the prize, while address is always sent, empty or not,
    // and append goes with the gift code and the prize.
    const std::vector<std::string> expected{
        R"({"cid":22,"num":1,"address":""})",
        R"({"cid":9999,"num":1,"append":"MAJIANG2026","address":""})",
        R"({"cid":202,"num":1,"address":""})",
        R"({"cid":501,"num":1,"append":"","address":"苏州平江路128号","phone":"13812345678","name":"张三"})",
    };
    EXPECT_EQ(purchases, expected);
    // The stand-in took each of them.
    EXPECT_EQ(account().trumpets, trumpets + 1);
    // This comes to 168,000: the trumpet takes 2,000, the code brings 20,000 and the exchange
    // 50,000. That exchange is paid in vouchers, so it takes no coins, and it counts as one of the
    // two exchanges below.
    EXPECT_EQ(account().money, 100'000 - 2'000 + 20'000 + 50'000);
    EXPECT_EQ(account().exchanges.size(), 2u);
}

} // namespace
} // namespace mj
