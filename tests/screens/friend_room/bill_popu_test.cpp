// The series' bill and the tip to the master that it offers, in the lobby of a game signed in to the stand-in, which
// sends the bill as a friend room would.
#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/popup_doors.h"
#include "engine/state_machine.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/friend_room/friend_room_bill_popu.h"
#include "screens/friend_room/reward_master_popu.h"
#include "screens/table/room_controller.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <ctime>
#include <fmt/core.h>

namespace mj {
namespace {

// Parent of the four row views. rowPath() builds on it, and the winner's mark is looked up under
// it directly.
constexpr const char* kRows = "friendRoomBillPopu/img_bg/view_content";

// Fixture for a player signed in and standing in the lobby. A test sends a bill, may set the tip's
// master, opens the window through its door, and then reads the widgets by path or the requests
// recorded in webCalls and joins.
class BillPopup : public TableJourney {
protected:
    // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
    // sign-in is reported here and the test body still runs.
    BillPopup() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        // Connected after the sign-in and once the lobby's popups are closed, so the requests
        // those steps made are not in the lists and a test can count from zero.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>()) webCalls.push_back(*request);
            if (const auto* join = packet.as<JoinGameReq>()) joins.push_back(*join);
        });
    }

    static UserId me() { return MyUserData->id.get(); }

    /// The stand-in sends the bill of a series; the player is the first of `ids`, unless told otherwise.
    void sendBill(const std::array<Coins, 4>& scores, std::array<UserId, 4> ids = {}, int level = 180,
                  int time = 1'798'560'000) {
        // A zero first id stands for "not given" and brings in the default four. Names go by
        // position in `ids`, not by rank: the first is "我", the second "麻友1", and so on.
        if (ids[0] == UserId{}) ids = {me(), UserId{9001}, UserId{9002}, UserId{9003}};
        FriendRoomBillResultResp bill{.iStatus = 1, .iRoundNum = 8, .iLevel = level, .iTime = time, .iBattleId = "b1"};
        for (std::size_t i = 0; i < ids.size(); ++i)
            bill.iPlayerScores[i] = {ids[i], i == 0 ? "我" : fmt::format("麻友{}", i), scores[i]};
        server.push(me(), bill);
        // Waits for the bill to reach the model, since opening the window earlier would find
        // nothing to show. A failed ASSERT leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(advanceUntil([] { return MyFriendRoomOverResultData->init.get(); }, 2s));
    }

    static GameWindow* openBill() {
        GameWindow* popup = WindowManager::getInstance().open<FriendRoomBillDoor>({}, WindowStyle::NORMAL);
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    static bool isOpen(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; }

    // The row number, counted from 1, appears twice, in the row's view and in the widget's own
    // name: (2, "text_name") gives ".../view_content/view_player_2/text_name_2".
    static std::string rowPath(int row, std::string_view name) {
        return fmt::format("{}/view_player_{}/{}_{}", kRows, row, name, row);
    }

    /// The pictures that draw a row's score, in order.
    static std::vector<std::string> digits(int row) {
        std::vector<std::string> files;
        // The pictures lie two levels down: the holder's children are groups, and the groups'
        // children are the digits. Children that are not an Image are passed over.
        auto& holder = find<DrawingBase>(rowPath(row, "view_score"));
        for (DrawingBase* number : holder.getChildren())
            for (DrawingBase* digit : number->getChildren())
                if (const auto* image = dynamic_cast<Image*>(digit)) files.push_back(image->getFile());
        return files;
    }

    /// The web methods that the game asked for, with their parameters.
    std::vector<Json> calls(std::string_view method) const {
        // A method is written as the envelope's "m" and "p" joined by "#", so "friend#userinfo"
        // matches m "friend" with p "userinfo". The "api" parts come back in the order they were
        // sent.
        std::vector<Json> found;
        for (const PhpRequest& request : webCalls)
            if (request.envelope["m"].asString() + "#" + request.envelope["p"].asString() == method)
                found.push_back(request.envelope["api"]);
        return found;
    }

    // Replaces the whole tip record, so nothing of an earlier tip survives, such as a room number
    // cleared by a payment. The level and rounds match the defaults of sendBill().
    void setMaster(UserId master, Coins fee) {
        FriendRoomRewardMasterData& tip = *MyFriendRoomRewardMasterData;
        tip = {.gameType = GameType::GBMJ,
               .level = 180,
               .roundNum = 8,
               .masterId = master,
               .masterName = "房主",
               .roomId = 123456,
               .taiFee = fee};
    }

    // Grows through the whole test and is not emptied between steps, so a check that nothing more
    // was sent compares the total with the earlier one.
    std::vector<PhpRequest> webCalls;
    std::vector<JoinGameReq> joins;
};

// In the first case 麻友2 and 麻友3 both have -20, but their ids are the player's plus 2 and plus 1,
// so 麻友3 comes first. In the second, two players share 25: both rows draw as won, yet the winner's
// mark stays hidden because nobody is ahead of all.
TEST_F(BillPopup, ItListsThePlayersBestFirstWithTheirMarksAndTheWinnerOnlyWhenAheadOfAll) {
    struct Case {
        std::array<Coins, 4> scores;
        std::array<int, 4> ids; ///< after the player's own

        std::vector<std::string> names; ///< top to bottom
        std::array<bool, 4> wins;
        bool winner;
    };
    const Case cases[] = {
        // Equal scores go by the smaller id first.
        {{30, 10, -20, -20}, {0, 3, 2, 1}, {"我", "麻友1", "麻友3", "麻友2"}, {true, true, false, false}, true},
        {{25, -10, 25, -40}, {0, 1, 2, 3}, {"我", "麻友2", "麻友1", "麻友3"}, {true, true, false, false}, false},
        // Nothing won draws as a loss.
        {{0, 0, 0, 0}, {0, 1, 2, 3}, {"我", "麻友1", "麻友2", "麻友3"}, {false, false, false, false}, false},
    };
    for (const Case& one : cases) {
        // The first id is the player's, which is not zero, so sendBill() takes the array as it
        // stands. The others are offsets from it, which fixes the order of ties whatever id the
        // account has.
        std::array<UserId, 4> ids{me()};
        for (std::size_t i = 1; i < 4; ++i) ids[i] = UserId{me().value + one.ids[i]};
        ASSERT_NO_FATAL_FAILURE(sendBill(one.scores, ids));
        openBill();
        advance(500ms);
        // The window clears the flag as it takes the bill. The next round of the loop relies on
        // this: sendBill() waits for the same flag, and one left set would end the wait before the
        // new bill arrived.
        EXPECT_FALSE(MyFriendRoomOverResultData->init.get()) << "the bill is shown once";
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(find<Text>(rowPath(row, "text_name")).getText(), one.names[row - 1]);
            const bool win = one.wins[row - 1];
            EXPECT_EQ(find<Image>(rowPath(row, "img_result")).getFile(),
                      win ? "bill/result_1.png" : "bill/result_2.png");
            ASSERT_FALSE(digits(row).empty());
            // Fourteen characters reach just past the underscore, so the comparison covers the
            // picture set, 1 for won and 2 for lost, and leaves out which digit or sign comes
            // first.
            EXPECT_EQ(digits(row).front().substr(0, 14), win ? "bill/number/1_" : "bill/number/2_");
        }
        EXPECT_EQ(isShown(std::string(kRows) + "/view_player_1/img_winner"), one.winner);
        // Each case needs a window built from its own bill, so this one is closed and given time
        // to go before the next is sent.
        WindowManager::getInstance().closeWindowByTag(WindowTag::FriendRoomBillPopu);
        advance(500ms);
    }
}

TEST_F(BillPopup, ItsRowsButtonsAndTipLieOnThePaperAtTheTableAndInTheLobby) {
    // The panel's paper runs from under its title band to its wooden rim; what the bill shows keeps this far inside.
    // The rows hang just under the band; the rim wants more room, or an avatar seems to touch it.
    constexpr float kPaperTop = 92;
    constexpr float kRim = 16;
    constexpr float kMargin = 10;
    const auto expectOnPaper = [&](const std::string& path) {
        SCOPED_TRACE(path);
        auto& panel = find<DrawingBase>("friendRoomBillPopu/img_bg");
        auto& part = find<DrawingBase>("friendRoomBillPopu/img_bg/" + path);
        // Goes through surface coordinates, so a head button nested two views deep and a button
        // directly on the panel are measured from the same corner.
        const Vec2 corner = panel.convertSurfacePointToView(part.convertPointToSurface({}));
        const Size size = part.getSize();
        EXPECT_GE(corner.y, kPaperTop);
        // The rim and margin together keep 26 units free at the bottom and on both sides. The top
        // edge is held to the band alone, without the margin.
        EXPECT_LE(corner.y + size.height, panel.getSize().height - kRim - kMargin);
        EXPECT_GE(corner.x, kRim + kMargin);
        EXPECT_LE(corner.x + size.width, panel.getSize().width - kRim - kMargin);
    };
    const auto expectAllOnPaper = [&](bool tip) {
        for (int row = 1; row <= 4; ++row) expectOnPaper(fmt::format("view_content/view_player_{0}/btn_head_{0}", row));
        expectOnPaper("btn_share");
        expectOnPaper("btn_ready");
        EXPECT_EQ(isShown("friendRoomBillPopu/img_bg/text_tip"), tip);
        if (tip) expectOnPaper("text_tip");
    };

    // The room is entered before the bill comes, so the window opens in its table form, with the
    // tip line. The same window is measured again after the way back, without being reopened.
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}));
    openBill();
    advance(300ms);
    {
        SCOPED_TRACE("at the table");
        expectAllOnPaper(true);
    }
    // The bill stays on the way back, and the panel ends under its buttons once the tip line has gone.
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    ASSERT_TRUE(isOpen(WindowTag::FriendRoomBillPopu));
    SCOPED_TRACE("in the lobby");
    expectAllOnPaper(false);
    const auto& panel = find<DrawingBase>("friendRoomBillPopu/img_bg");
    const auto& button = find<DrawingBase>("friendRoomBillPopu/img_bg/btn_ready");
    // At most 52 units may lie under the button, twice the 26 that expectOnPaper() demands at
    // least. Together they catch a panel that kept the height it had with the tip line.
    EXPECT_LE(panel.getSize().height - (button.getUnalignPos().y + button.getSize().height), 2 * (kRim + kMargin))
        << "no empty paper under the buttons";
}

TEST_F(BillPopup, AScoreOfMillionsIsDrawnInTensOfThousandsAndLongNamesAreCut) {
    ASSERT_NO_FATAL_FAILURE(sendBill({1'500'000, 500'000, 500'000, -2'500'000}));
    // Changed after the bill has arrived and before the window opens, so the row is drawn with the
    // long name. This player has the lowest score and therefore lands in row 4.
    MyFriendRoomOverResultData->get(3)->nick = "一二三四五六七八九十";
    openBill();
    advance(500ms);
    // The sign is dropped, as the picture set already tells a loss: -1'500'000 over 10'000 gives
    // "150.0w". Likewise -2'500'000 gives "250.0w", drawn below as six pictures from set 2, with
    // "p" for the point.
    EXPECT_EQ(FriendRoomBillPopu::scoreText(-1'500'000), "150.0w");
    EXPECT_EQ(digits(4),
              (std::vector<std::string>{"bill/number/2_2.png", "bill/number/2_5.png", "bill/number/2_0.png",
                                        "bill/number/2_p.png", "bill/number/2_0.png", "bill/number/2_w.png"}));
    EXPECT_EQ(find<Text>(rowPath(4, "text_name")).getText(), "一二三...");
}

TEST_F(BillPopup, SharingHandsTheDeviceTheBillsPictureWithItsRuleSetDateRoundsAndRows) {
    struct Case {
        const char* what;
        int level;
        int time;
        const char* gameName;
    };
    const Case cases[] = {
        {"a Guobiao room", 180, 1'798'560'000, "国标麻将"},
        // Without a time of its own the bill is dated today; a level of no rule set names none.
        {"a room of no known rule set", 999, 0, ""},
    };
    // Builds the expected date in the local time zone. strftime returns the number of bytes
    // written, which gives the string its exact length without the rest of the buffer.
    const auto dated = [](std::time_t time) {
        std::tm local{};
        localtime_r(&time, &local);
        std::array<char, 64> text{};
        return std::string(text.data(), std::strftime(text.data(), text.size(), "%Y年-%m月-%d日", &local));
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}, {}, one.level, one.time));
        MyFriendRoomOverResultData->get(0)->nick = "一二三四五六七八九十";
        openBill();
        advance(500ms);
        // Clears what an earlier share left in the device's memory, so the value read after the
        // tap can come from this tap alone and the second case cannot pass on the first one's
        // data.
        nativeMemory()->erase(native::kGameShare);
        tap("friendRoomBillPopu/img_bg/btn_share");
        const auto sent = nativeMemory()->getString(native::kGameShare, std::string(native::kGameShare) + "_parm");
        ASSERT_TRUE(sent);
        const Json share = Json::decode(*sent);
        EXPECT_EQ(share["title"].asString(), "维伦麻将——约上好友，来搓一局！");
        EXPECT_EQ(share["content"].asString(),
                  "汇聚各地麻将玩法，线上约友开房搓麻，完全免费的良心麻将游戏！动动手指，海量话费等您拿！");
        EXPECT_EQ(share["image_type"].asString(), "custom");
        EXPECT_EQ(share["shareType"].asInt(), static_cast<int>(ShareType::kSHARE_POPUP));
        EXPECT_EQ(share["friends"].asInt(), 0);
        const Json& params = share["params"];
        EXPECT_EQ(params["gameName"].asString(), one.gameName);
        EXPECT_EQ(params["time"].asString(), dated(one.time > 0 ? one.time : server.unixTime()));
        EXPECT_EQ(params["round"].asInt(), 8);
        EXPECT_EQ(params["drawType"].asInt(), 3);
        // Names are cut in the shared picture as in the window. The two at -20 follow their ids,
        // 9002 before 9003.
        const std::vector<std::pair<std::string, Coins>> rows{
            {"一二三...", 30}, {"麻友1", 10}, {"麻友2", -20}, {"麻友3", -20}};
        // Stops the test on a wrong count, so the loop does not go on to compare rows that are not
        // there.
        ASSERT_EQ(params["bill"].size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(params["bill"][i]["nick"].asString(), rows[i].first);
            EXPECT_EQ(params["bill"][i]["battleScore"].asInt64(), rows[i].second);
        }
        advance(500ms);
        EXPECT_TRUE(isOpen(WindowTag::FriendRoomBillPopu)) << "the bill stays as it is shared";
        WindowManager::getInstance().closeWindowByTag(WindowTag::FriendRoomBillPopu);
        advance(500ms);
    }
}

TEST_F(BillPopup, TheNameLookupBringsTheAvatarsOfTheBillsPlayersOnly) {
    ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}));
    openBill();
    ASSERT_TRUE(advanceUntil([&] { return !calls("friend#userinfo").empty(); }, 2s));
    EXPECT_EQ(calls("friend#userinfo").front()["param"]["mids"][0].asInt(), me().value);
    // The player is known to the stand-in, the others are not: only his avatar comes.
    ASSERT_TRUE(
        advanceUntil([] { return MyFriendRoomOverResultData->getResultById(me())->userInfo.get() != nullptr; }));
    EXPECT_NE(find<Button>(rowPath(1, "btn_head")).getChildByName("avatar"), nullptr);
    // Checked after the player's own avatar has arrived. Before that, a missing avatar would prove
    // nothing, as the reply might still be on its way.
    EXPECT_EQ(find<Button>(rowPath(2, "btn_head")).getChildByName("avatar"), nullptr);
}

TEST_F(BillPopup, InTheLobbyItOffersAQuickStartAndClosingItOffersTheTopScorerTheTip) {
    ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}));
    // The master is one of the others and the player leads with 30, which together make him
    // eligible for the tip when the bill closes.
    setMaster(UserId{9001}, 800);
    openBill();
    advance(500ms);
    EXPECT_EQ(find<Text>("friendRoomBillPopu/img_bg/btn_ready/text_ready_title").getText(), "快速开始");
    EXPECT_FALSE(isShown("friendRoomBillPopu/img_bg/text_tip"));

    // One tap does three things, checked in turn: it closes the bill, sends a single join request
    // and brings up the tip with the fee from setMaster().
    tap("friendRoomBillPopu/img_bg/btn_ready");
    advance(500ms);
    EXPECT_FALSE(isOpen(WindowTag::FriendRoomBillPopu));
    EXPECT_EQ(joins.size(), 1u) << "a quick start of the last rule set";
    ASSERT_TRUE(isOpen(WindowTag::FriendRoomRewardMasterPopu));
    EXPECT_EQ(find<Text>("FriendRoomRewardMasterPopu/img_bg/view_fee/text_fee").getText(), "800");
}

// The offer needs a score above zero that nobody beats, from a player who is not the master. A
// shared lead is enough here, 20 against 20, although it would not earn the winner's mark; four
// zeros lead nobody and offer nothing.
TEST_F(BillPopup, OnlyATopScorerWhoIsNotTheMasterIsOfferedTheTipAndNotWhenTheRoomClosesTheBill) {
    struct Case {
        const char* what;
        std::array<Coins, 4> scores;
        bool master;
        bool offered;
    };
    const Case cases[] = {
        {"the sole top scorer", {30, 10, -20, -20}, false, true},
        {"one of two top scorers", {20, 20, -10, -30}, false, true},
        {"the master", {30, 10, -20, -20}, true, false},
        {"a second", {10, 30, -20, -20}, false, false},
        {"nobody won", {0, 0, 0, 0}, false, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        ASSERT_NO_FATAL_FAILURE(sendBill(one.scores));
        setMaster(one.master ? me() : UserId{9003}, 800);
        openBill();
        advance(500ms);
        tap("friendRoomBillPopu/img_bg/btn_close");
        advance(500ms);
        EXPECT_FALSE(isOpen(WindowTag::FriendRoomBillPopu));
        EXPECT_EQ(isOpen(WindowTag::FriendRoomRewardMasterPopu), one.offered);
        // Clears away the offer, so that one left open cannot be taken for the next case's.
        WindowManager::getInstance().closeWindowByTag(WindowTag::FriendRoomRewardMasterPopu);
    }
    // The next hand's start closes the bill without an offer.
    ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}));
    // Same scores, master and fee as the first case, which did bring the offer. The one difference
    // is that the window is closed by its tag instead of by the player's tap on the close button.
    setMaster(UserId{9003}, 800);
    openBill();
    advance(500ms);
    WindowManager::getInstance().closeWindowByTag(WindowTag::FriendRoomBillPopu);
    advance(500ms);
    EXPECT_FALSE(isOpen(WindowTag::FriendRoomRewardMasterPopu));
}

TEST_F(BillPopup, TheTipIsPaidWithCoinsEqualToTheFeeAndTooFewOfferCoinsInstead) {
    ASSERT_NO_FATAL_FAILURE(sendBill({30, 10, -20, -20}));
    // The fee is set to all the coins the player has, the largest he can still pay. The second
    // half asks for one coin more, so the two together pin the limit as "at least the fee".
    const Coins fee = MyUserData->money.get();
    setMaster(UserId{9001}, fee);
    // Asks for the tip directly, without opening the bill. The bill still has to be sent first,
    // since the scores decide whether the player is eligible.
    ASSERT_TRUE(offerTipToMaster());
    advance(500ms);
    tap("FriendRoomRewardMasterPopu/img_bg/right_btn");
    advance(500ms);
    EXPECT_FALSE(isOpen(WindowTag::FriendRoomRewardMasterPopu));
    const auto sent = calls("award#room_gift_money");
    ASSERT_EQ(sent.size(), 1u);
    // Away from the room: the request names the room, and the announcement will name none.
    EXPECT_EQ(sent[0]["roomid"].asInt(), 123456);
    EXPECT_EQ(sent[0]["roomstatus"].asInt(), 0);
    EXPECT_EQ(sent[0]["money"].asInt64(), fee);
    // Paying away from the room sets the stored room number to zero, while the request checked
    // above still carried 123456. The number therefore has to be read for the request before it is
    // cleared.
    EXPECT_EQ(MyFriendRoomRewardMasterData->roomId, 0);

    // Sets up the record afresh, since the first payment changed it.
    setMaster(UserId{9001}, fee + 1);
    ASSERT_TRUE(offerTipToMaster());
    advance(500ms);
    tap("FriendRoomRewardMasterPopu/img_bg/right_btn");
    advance(500ms);
    // The list still holds the first payment, so a total of one means that the second tap sent
    // none. The window closes in both outcomes.
    EXPECT_EQ(calls("award#room_gift_money").size(), 1u) << "nothing more is sent";
    EXPECT_FALSE(isOpen(WindowTag::FriendRoomRewardMasterPopu));
}

} // namespace
} // namespace mj
