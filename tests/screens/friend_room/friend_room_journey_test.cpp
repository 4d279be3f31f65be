// The friend-room page and the room-number keypad against the stand-in.
#include "app/app.h"
#include "app/popup_doors.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/friend_room/bill_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "screens/friend_room/enter_friend_room_popu.h"
#include "screens/friend_room/friend_room_popu.h"
#include "support/journey/game_test.h"
#include "ui/tool_kit.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class FriendRoomJourney : public GameTest {
protected:
    void signIn() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* create = packet.as<FriendCreateRoomReq>()) creations.push_back(*create);
            if (const auto* join = packet.as<QuickLoginRoomByLevelReq>()) joins.push_back(*join);
        });
    }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    static FriendRoomPopu* page() {
        return dynamic_cast<FriendRoomPopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomPopu));
    }
    static EnterFriendRoomPopu* keypad() {
        return dynamic_cast<EnterFriendRoomPopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::EnterFriendRoomPopu));
    }

    void openPage() {
        tap("btn_create_room");
        ASSERT_TRUE(advanceUntil([] { return page() && !page()->offers().empty(); }, 3s));
        advance(400ms);
    }

    static std::string pageText(std::string_view path) {
        return page()->find<Text>(std::string("img_inner_bg/") + std::string(path)).getText();
    }

    static std::vector<std::string> sheetTexts() {
        auto& holder = page()->find("img_inner_bg/bill_view/view_bill_content/img_sheet_bg/sv_bill_detail");
        std::vector<std::string> texts;
        for (DrawingBase* cell : dynamic_cast<ScrollView*>(holder.getChildren().front())->getChildren())
            if (const auto* text = dynamic_cast<Text*>(cell)) texts.push_back(text->getText());
        return texts;
    }

    /// Past series of the player, numbered from `first`; the highest number is the newest.
    void addBills(int first, int count) {
        const UserId me = MyUserData->id.get();
        for (int i = first; i < first + count; ++i) {
            standin::Bill bill{.id = "bill" + std::to_string(i),
                               .gameType = GameType::WHMJ,
                               .level = 580,
                               .playType = 0x0101,
                               .basePoint = 1,
                               .master = me,
                               .rounds = 8,
                               .time = 1'800'000'000 + i,
                               .players = {me, UserId{9001}, UserId{9002}, UserId{9003}}};
            for (int hand = 0; hand <= i % 5; ++hand) bill.hands.push_back({hand + 1, -1, 0, -hand});
            server.rooms().bills().add(std::move(bill));
        }
    }

    static ScrollViewEx& recordList() {
        auto& holder = page()->find("img_inner_bg/bill_view/view_bill_content/sv_friend_room_list");
        return *dynamic_cast<ScrollViewEx*>(holder.getChildren().front());
    }

    /// Opens the records, and waits for the first page to bring `count` of them and draw a row for each.
    void showRecords(std::size_t count) {
        tap(page()->find("view_title/btn_bill"));
        ASSERT_TRUE(advanceUntil([count] { return MyFriendRoomBillData->count() == count; }, 3s));
        advance(300ms);
        EXPECT_EQ(recordList().getChildren().size(), count);
    }

    std::vector<FriendCreateRoomReq> creations;
    std::vector<QuickLoginRoomByLevelReq> joins;
};

TEST_F(FriendRoomJourney, EveryRuleSetOpensARoomWithItsChoices) {
    signIn();
    account().money = 50'000'000;
    MyUserData->setMoney(50'000'000);
    openPage();
    const std::size_t offered = page()->offers().size();
    ASSERT_GE(offered, 2U);
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());

    for (std::size_t i = 0; i < offered; ++i) {
        if (!page()) openPage();
        ASSERT_NE(page(), nullptr);
        const FriendRoomOffer offer = page()->offers()[i];
        SCOPED_TRACE(offer.gameName);
        page()->selectFriendRoomIndex(i);
        // The last round choice and the last option of each chooser, and both Sichuan boxes ticked.
        page()->chooseRound(offer.gameRoundList.size() - 1);
        for (int chooser = 1; chooser <= 2; ++chooser)
            page()->chooseOption(chooser, offer.extra[static_cast<std::size_t>(chooser - 1)].size() - 1);
        const bool sichuan = offer.gameType == GameType::SCXZMJ || offer.gameType == GameType::SCXLMJ;
        EXPECT_EQ(page()->find("img_inner_bg/room_view/img_create_bg/view_sc").getVisible(), sichuan);
        if (sichuan) {
            tap(page()->find("img_inner_bg/room_view/img_create_bg/view_sc/check_que"));
            tap(page()->find("img_inner_bg/room_view/img_create_bg/view_sc/check_huan"));
        }
        const int rounds = offer.gameRoundList.back().value;
        EXPECT_EQ(page()->fee(), offer.money * rounds);
        EXPECT_EQ(pageText("room_view/img_create_bg/fee_text"), ToolKit::formatMoney(offer.money * rounds));

        const std::size_t sent = creations.size();
        tap(page()->find("img_inner_bg/room_view/img_create_bg/create_room_btn"));
        // The loader covers the button; a second request at once sends nothing more.
        page()->createRoom();
        ASSERT_TRUE(advanceUntil([&] { return creations.size() > sent; }, 3s));
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 5s));
        EXPECT_EQ(creations.size(), sent + 1);
        const FriendCreateRoomReq& request = creations.back();
        EXPECT_EQ(request.iLevel, offer.gameLevel);
        EXPECT_EQ(request.iRoundNum, rounds);
        EXPECT_EQ(request.iBasePoint, offer.basePoint);
        EXPECT_EQ(request.iDingQue, sichuan);
        EXPECT_EQ(request.iHuan3, sichuan);
        const int first = offer.extra[0].empty() ? 0 : offer.extra[0].back().value;
        const int second = offer.extra[1].empty() ? 0 : offer.extra[1].back().value;
        if (offer.gameType == GameType::WHMJ) {
            EXPECT_EQ(request.iPlayType, first | second);
            EXPECT_EQ(request.iExtend, (std::vector<int>{first, second}));
        } else if (offer.gameType == GameType::GBMJ || offer.gameType == GameType::GDMJ) {
            EXPECT_EQ(request.iExtend, std::vector<int>{first});
        } else {
            EXPECT_TRUE(request.iExtend.empty());
        }
        // The room's arrival takes the page away and the lobby shows again behind it.
        EXPECT_EQ(page(), nullptr);
        EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
        // The page gives the announcement bar back to the lobby as it goes, and the table, which came first, takes it
        // to its own place by the top edge all the same, above the lobby's.
        advance(500ms);
        EXPECT_LT(find("announceView/announceBg").convertPointToSurface({}).y, 100);
        ASSERT_TRUE(G_RoomCfg->friendRoomInfo.get());
        EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRoundNum, rounds);

        // The master leaves before the series starts, which dissolves the room.
        App::enterLobby();
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
        advance(1s);
        closeLobbyPopups();
    }
}

TEST_F(FriendRoomJourney, AnOpenChooserLiesOverTheFeeAndTheCreateButton) {
    signIn();
    openPage();
    // A server that offers three fan rules for Wuhan: the open list reaches down over the button.
    const RoomConfigLevel wuhan{.money = 100,
                                .roundnum = {{"4", "4局"}},
                                .playtype = {{"1", "红中发财杠"}},
                                .playtype2 = {{"0", "口口番"}, {"256", "开口番"}, {"512", "第三种番"}}};
    dispatch(FriendRoomConfigLoaded{friendRoomOffers({{"580", wuhan}})});
    advance(200ms);
    ASSERT_EQ(page()->offers().size(), 1U);
    const std::string chooser = "img_inner_bg/room_view/img_create_bg/other2_view/";
    tap(page()->find(chooser + "btn_choose"));
    advance(200ms);
    // A tap on the last row reaches the row, not the button beneath it.
    tap(page()->find(chooser + "img_title_choose_bg/第三种番"));
    EXPECT_EQ(page()->choices()->values.at(ChooseType::CT_PLAYTYPE_2), 512);
    EXPECT_TRUE(creations.empty());
}

TEST_F(FriendRoomJourney, TooFewCoinsOfferACharge) {
    signIn();
    openPage();
    account().money = 0;
    MyUserData->setMoney(0);
    tap(page()->find("img_inner_bg/room_view/img_create_bg/create_room_btn"));
    advance(400ms);
    EXPECT_TRUE(creations.empty());
    EXPECT_TRUE(isShown("messageBox"));
    EXPECT_NE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox), nullptr);
}

TEST_F(FriendRoomJourney, TheKeypadAsksForTheNumberAndARoomThatIsNotThereIsRefused) {
    signIn();
    tap("btn_enter_room");
    ASSERT_TRUE(advanceUntil([] { return keypad() != nullptr; }, 2s));
    advance(400ms);
    EnterFriendRoomPopu& pad = *keypad();
    const auto key = [&](std::string_view name) {
        tap(pad.find(std::string("img_bg/btn_input_num_") + std::string(name)));
    };
    key("d"); // nothing to delete
    EXPECT_EQ(pad.roomNumStr(), "");
    // Friends chosen for a room that is never entered are not invited into the next one.
    G_RoomCfg->friendInviteData =
        FriendRoomInvitations{.iPlayType = 0, .iRoundNum = 8, .iPlayers = {{UserId{5}, "{}"}}};
    for (const char* digit : {"0", "0", "0", "0", "0"}) key(digit);
    EXPECT_TRUE(joins.empty());
    key("7");
    EXPECT_EQ(pad.roomNumStr(), "000007");
    ASSERT_TRUE(advanceUntil([&] { return !joins.empty(); }, 2s));
    EXPECT_EQ(joins.back().iRoomId, 7);
    EXPECT_EQ(joins.back().iLevel, 180);
    // The refusal shows in the lobby's box, over the keypad, which keeps its digits.
    ASSERT_TRUE(
        advanceUntil([] { return WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox); }, 3s));
    advance(500ms);
    EXPECT_EQ(find<TextView>("messageBox/img_bg/content_text").getText(), "该房间不存在！");
    EXPECT_FALSE(G_RoomCfg->friendInviteData);
    ASSERT_EQ(keypad(), &pad);
    WindowManager::getInstance().closeWindowByTag(WindowTag::MessageBox);
    advance(400ms);
    key("9"); // a seventh digit
    EXPECT_EQ(pad.roomNumStr(), "000007");
    EXPECT_EQ(pad.find<Text>("img_bg/image_room_num_bg_6/text_room_num_6").getText(), "7");
    EXPECT_EQ(joins.size(), 1U);

    // Deleting the sixth and typing another asks again.
    key("d");
    EXPECT_EQ(pad.roomNumStr(), "00000");
    EXPECT_EQ(pad.find<Text>("img_bg/image_room_num_bg_5/text_room_num_5").getText(), "0");
    key("8");
    ASSERT_TRUE(advanceUntil([&] { return joins.size() == 2; }, 2s));
    EXPECT_EQ(joins.back().iRoomId, 8);
}

TEST_F(FriendRoomJourney, TheRecordsPageThroughAndDrawTheChosenSheet) {
    signIn();
    addBills(0, 14);
    openPage();
    showRecords(10);
    ScrollViewEx& records = recordList();
    EXPECT_EQ(records.getChildren().front()->find<Text>("text_game_name").getText(), "红中发财赖子杠");
    // The newest is chosen first, and its sheet has a row for each of the eight rounds.
    ASSERT_TRUE(advanceUntil([] { return page()->selectedBill() && page()->selectedBill()->init.get(); }, 3s));
    EXPECT_EQ(page()->selectedBill()->id, "bill13");

    // Pulled past its end, the list asks for the next page, which brings the four that are left.
    drag(records, {0, -3000});
    ASSERT_TRUE(advanceUntil([] { return MyFriendRoomBillData->count() == 14; }, 3s));
    advance(300ms);
    EXPECT_EQ(records.getChildren().size(), 14U);

    // A record's detail that arrives after another has been chosen leaves the chosen one's sheet.
    const BillPtr loaded = MyFriendRoomBillData->getData()[4]; // five hands, 15 in all for the player
    const BillPtr late = MyFriendRoomBillData->getData()[3];   // one hand
    page()->changeSelectBillRecordItem(loaded);
    ASSERT_TRUE(advanceUntil([&] { return loaded->init.get(); }, 3s));
    page()->changeSelectBillRecordItem(late);
    page()->changeSelectBillRecordItem(loaded);
    ASSERT_TRUE(advanceUntil([&] { return late->init.get(); }, 3s));
    advance(200ms);
    EXPECT_EQ(page()->selectedBill(), loaded);
    const std::vector<std::string> cells = sheetTexts();
    EXPECT_NE(std::ranges::find(cells, "+15"), cells.end());
    // Eight rounds were opened: rows 6 to 8 are there, and empty.
    EXPECT_NE(std::ranges::find(cells, "8"), cells.end());
    EXPECT_EQ(std::ranges::count(cells, "总"), 1);
}

TEST_F(FriendRoomJourney, ThePageOpenedAgainAsksForTheRecordsAgainAndShowsThem) {
    signIn();
    addBills(0, 2);
    openPage();
    showRecords(2);
    tap(page()->find("btn_back"));
    ASSERT_TRUE(advanceUntil([] { return page() == nullptr; }, 2s));
    advance(500ms);

    // A series played since then is among them.
    addBills(2, 1);
    openPage();
    showRecords(3);
    EXPECT_TRUE(page()->find("img_inner_bg/bill_view/view_bill_content").getVisible());
    ASSERT_TRUE(advanceUntil([] { return page()->selectedBill() != nullptr; }, 3s));
    EXPECT_EQ(page()->selectedBill()->id, "bill2");
}

} // namespace
} // namespace mj
