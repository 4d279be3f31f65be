#include "app/app.h"
#include "app/popup_doors.h"
#include "app/room_loading.h"
#include "model/economy/shop_data.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/store/recharge_popu.h"
#include "support/journey/game_test.h"
#include "ui/overlays/game_loading.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr int kLevel = 1;
// The fixture sets brokenMoney to one coin more, 101, so a player with 100 coins counts as broke.
constexpr Coins kBroke = 100;
// The tests take their edge values from these rows. At this level 1000 to 50000 coins may enter,
// both ends included, while the lower xzrequire of 800 is the limit used once the player is in the
// room.
constexpr LevelConfig kRow{.gameType = GameType::GBMJ,
                           .level = kLevel,
                           .recommend = fenOfYuan(6),
                           .require = 1000,
                           .xzrequire = 800,
                           .uppermost = 50000};
// Its require of 40000 lies below the first row's ceiling of 50000. With 40000 coins both levels
// fit, and the test of moving up depends on that overlap.
constexpr LevelConfig kHigherRow{.gameType = GameType::GBMJ,
                                 .level = 2,
                                 .recommend = fenOfYuan(30),
                                 .require = 40000,
                                 .xzrequire = 30000,
                                 .uppermost = 1000000};

// Brings the game to a lobby with a signed-in player and filled tables, so that a test starts at
// the entry rules themselves. Tests that need other conditions change the models afterwards.
class RoomEntryTest : public GameTest {
protected:
    RoomEntryTest() {
        server.requested.connect(scope, [this](const Packet& packet) { sent.push_back(packet); });
        // The server hears, but answers no web request: nobody signs in but the test's player.
        server.on<PhpRequest>([](standin::Connection&, standin::Account&, const PhpRequest&) {});
        // The handler above has to be in place first, because the start of the game already sends
        // web requests.
        startGame();
        EXPECT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
        signIn(5000);
        MyLevelConfigData->add(kRow);
        MyLevelConfigData->add(kHigherRow);
        MyLevelConfigData->init.set(true);
        // Goods are found by price: the first row's recommend of 6 yuan leads to goods 1, the
        // higher row's 30 yuan to goods 2.
        MyPayData->add({.id = 1, .pamount = fenOfYuan(6), .pchips = 60000});
        MyPayData->add({.id = 2, .pamount = fenOfYuan(30), .pchips = 300000});
        MyPayData->init.set(true);
        // This table goes by the coins held instead of the level. From 0 to 100000 coins it
        // recommends 6 yuan, so a broke player with 100 coins is shown goods 1.
        MyMoneyRecommendData->add({.price = fenOfYuan(6), .min = 0, .max = 100000});
        MyMoneyRecommendData->init.set(true);
        // The pack has been bought this month, and the least levels' players are not broke.
        MyBaseInfoData->firstPay.set(true);
        MyBaseInfoData->brokenMoney.set(kBroke + 1);
        // The unanswered login no longer waits under its shade.
        GameLoading::getInstance().stop();
        // Drops what the start itself sent, so that the tests see just their own packets.
        sent.clear();
    }

    // Also serves to change the coins in the middle of a test. The model is filled before
    // onSignedIn() runs, since that call acts on it; false means that the player is not being
    // taken back to a table.
    static void signIn(Coins coins) {
        MyUserData->id.set(UserId{77});
        MyUserData->isLogin.set(true);
        MyUserData->setMoney(coins);
        app->rooms.onSignedIn(false);
    }

    // Gives the packet time to reach the server, then looks through the whole record. An earlier
    // packet of the same type would satisfy it too, so clear `sent` before expecting a new one.
    // The result is null if there is none.
    template <class P>
    const P* lastSent() {
        advance(50ms);
        return lastOf<P>(sent);
    }

    template <class P>
    int countSent() {
        advance(50ms);
        return static_cast<int>(std::ranges::count_if(sent, [](const Packet& packet) { return packet.as<P>(); }));
    }

    // Gives nothing when no window has the tag, because a dynamic_cast of a null pointer is null
    // again. The offer is returned by value, so it can still be read after the popup has closed.
    static std::optional<RechargeOffer> recharge() {
        const auto* popup = dynamic_cast<const RechargePopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::RechargePopu));
        if (!popup) return std::nullopt;
        return popup->offer();
    }

    static bool packShown() {
        return WindowManager::getInstance().containsWindowByTag(WindowTag::FirstPayBagPopu) != nullptr;
    }
    /// Closes the pack and the quick purchase, in this order, since the one may lead to the other.
    void closeOffers() {
        WindowManager::getInstance().closeWindowByTag(WindowTag::FirstPayBagPopu);
        WindowManager::getInstance().closeWindowByTag(WindowTag::RechargePopu);
        advance(50ms);
    }

    std::vector<Packet> sent;
};

// Four cases stand on both sides of the two limits: 1000 and 50000 coins enter, 999 brings an
// offer of coins and 50001 the popup for players too rich.
TEST_F(RoomEntryTest, TheLevelsLimitsAreInclusive) {
    struct Case {
        Coins coins;
        bool enters;
        std::optional<ChargeType> offered;
        bool tooRich;
    };
    for (const auto& [coins, enters, offered, tooRich] :
         {Case{kRow.require, true, {}, false}, Case{kRow.require - 1, false, ChargeType::LobbyNotEnoughMoney, false},
          Case{kRow.uppermost, true, {}, false}, Case{kRow.uppermost + 1, false, {}, true}}) {
        SCOPED_TRACE(coins);
        // Windows left by the case before would otherwise be taken for this one's result.
        closeOffers();
        WindowManager::getInstance().closeWindowByTag(WindowTag::UppermostPopu);
        sent.clear();
        signIn(coins);
        app->rooms.requestLoginRoomByLevel(GameType::GBMJ, kLevel);
        const auto* request = lastSent<QuickLoginRoomByLevelReq>();
        EXPECT_EQ(request != nullptr, enters);
        if (request) {
            EXPECT_EQ(request->iLevel, kLevel);
            EXPECT_EQ(request->iMoney, coins);
        }
        EXPECT_EQ(recharge() ? std::optional(recharge()->chargeType) : std::nullopt, offered);
        EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::UppermostPopu) != nullptr, tooRich);
        GlobalRoomLoading->stop();
    }
    // Too rich for the level: its button quick-starts the rule set instead.
    advance(1s);
    tap("windowManager/UppermostPopu/messageBox/img_bg/left_btn");
    const auto* join = lastSent<JoinGameReq>();
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->iGameType, GameType::GBMJ);
    EXPECT_TRUE(join->iQuickStart);
    EXPECT_TRUE(G_RoomCfg->isQuickStart.get());
}

// countSent() itself lets 50 ms pass. The first count therefore happens at 11.95 s, just before
// the limit, and the second at 12.2 s, just after it.
TEST_F(RoomEntryTest, TheLoaderGivesAnEntryUpAfterTwelveSeconds) {
    GlobalRoomLoading->play();
    EXPECT_TRUE(GlobalRoomLoading->isPlaying());
    advance(11900ms);
    EXPECT_EQ(countSent<LogoutRoomReq>(), 0);
    advance(200ms);
    EXPECT_EQ(countSent<LogoutRoomReq>(), 1);
    EXPECT_FALSE(GlobalRoomLoading->isPlaying());

    // A seat that comes after that is left at once.
    sent.clear();
    GlobalRoomLoading->onEnsureGameType({});
    EXPECT_EQ(countSent<LogoutRoomReq>(), 1);
}

// With 999 coins, one too few, the ordinary level is refused although the table's number is known.
// The same table under the friend room's level goes through.
TEST_F(RoomEntryTest, ATableByNumberSkipsTheCoinTestOnlyForAFriendRoomsLevel) {
    signIn(kRow.require - 1);
    app->rooms.requestLoginRoomByRoomId(GameType::GBMJ, 4321, kLevel);
    EXPECT_EQ(lastSent<QuickLoginRoomByIdReq>(), nullptr);
    app->rooms.requestLoginRoomByRoomId(GameType::GBMJ, 4321, *FriendRoomLevel(GameType::GBMJ));
    const auto* request = lastSent<QuickLoginRoomByIdReq>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->iRoomId, 4321);
    EXPECT_EQ(request->iUserId, UserId{77});

    // Without a rule set the number travels in the request by level: iLevel holds a reserved value
    // and iRoomId the number.
    app->rooms.requestLoginFriendRoomByRoomId(654321);
    const auto* byNumber = lastSent<QuickLoginRoomByLevelReq>();
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber->iLevel, RoomEntry::kFriendRoomByIdLevel);
    EXPECT_EQ(byNumber->iRoomId, 654321);
}

TEST_F(RoomEntryTest, ABrokePlayerIsOfferedCoinsUnlessHeComesBackToAHand) {
    signIn(kBroke);
    app->rooms.requestEnterRoom(GameType::GBMJ);
    EXPECT_EQ(lastSent<JoinGameReq>(), nullptr);
    ASSERT_TRUE(recharge());
    EXPECT_EQ(recharge()->chargeType, ChargeType::BrokeCharge);

    // The third argument marks a return to a hand in progress, which lets the same 100 coins pass.
    app->rooms.requestEnterRoom(GameType::GBMJ, false, true);
    EXPECT_NE(lastSent<JoinGameReq>(), nullptr);
}

// The level rows are all for GBMJ, so SCXZMJ has nothing to enter. A guest is refused even for
// GBMJ and gets the login window in place of a request.
TEST_F(RoomEntryTest, AnUnofferedTypeOrAGuestIsRefused) {
    MyLevelConfigData->clear();
    MyLevelConfigData->add(kRow);
    MyLevelConfigData->init.set(true);
    app->rooms.requestEnterRoom(GameType::SCXZMJ);
    EXPECT_EQ(lastSent<JoinGameReq>(), nullptr);

    MyUserData->isLogin.set(false);
    app->rooms.requestEnterRoom(GameType::GBMJ);
    EXPECT_EQ(lastSent<JoinGameReq>(), nullptr);
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::LoginPopu));
}

// Readying goes by xzrequire, here 30000, and not by the higher entry limit. With 29999 coins the
// first level still suits, so coins are offered. With 100 no level suits, yet the broke offer
// comes first. A friend room asks for no coins at all.
TEST_F(RoomEntryTest, ReadyOffersCoinsOnlyWhenSomeLevelSuits) {
    G_RoomCfg->gameType.set(GameType::GBMJ);
    G_RoomCfg->level.set(2);
    struct Case {
        Coins coins;
        bool friendRoom;
        bool readies;
        std::optional<ChargeType> offered;
    };
    for (const auto& [coins, friendRoom, readies, offered] :
         {Case{kHigherRow.xzrequire, false, true, {}},
          Case{kHigherRow.xzrequire - 1, false, false, ChargeType::NotEnoughMoney},
          Case{kBroke, false, false, ChargeType::BrokeCharge}, Case{kBroke, true, true, {}}}) {
        SCOPED_TRACE(coins);
        closeOffers();
        sent.clear();
        signIn(coins);
        G_RoomCfg->isFriendRoom.set(friendRoom);
        app->rooms.requestRoomReady();
        EXPECT_EQ(countSent<ReadyReq>(), readies ? 1 : 0);
        EXPECT_EQ(recharge() ? std::optional(recharge()->chargeType) : std::nullopt, offered);
    }
    // No level suits him at all: the server decides.
    MyLevelConfigData->clear();
    MyLevelConfigData->add(kHigherRow);
    MyLevelConfigData->init.set(true);
    sent.clear();
    // With the first row gone, 29999 coins fit no level, and the ready that was held back above is
    // now sent.
    signIn(kHigherRow.xzrequire - 1);
    G_RoomCfg->isFriendRoom.set(false);
    app->rooms.requestRoomReady();
    EXPECT_EQ(countSent<ReadyReq>(), 1);
}

// The ceiling itself still belongs to the level: 50000 coins need no move, 50001 do, and the
// second row takes them.
TEST_F(RoomEntryTest, MovingUpNeedsCoinsAboveTheCeilingAndAHigherSuggestion) {
    G_RoomCfg->gameType.set(GameType::GBMJ);
    G_RoomCfg->level.set(kLevel);
    signIn(kRow.uppermost);
    EXPECT_FALSE(app->rooms.judgeNeedGoAdvance());
    signIn(kRow.uppermost + 1);
    EXPECT_TRUE(app->rooms.judgeNeedGoAdvance());

    // A higher level suits, even below the ceiling: the change goes up.
    signIn(kHigherRow.require);
    EXPECT_EQ(app->rooms.requestChangeDesk(), ChangeDeskType::Up);
    const auto* change = lastSent<ChangeDeskReq>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->iChangeType, ChangeDeskType::Up);
    EXPECT_TRUE(G_RoomCfg->isQuickStart.get());

    sent.clear();
    // At 799 coins, one below xzrequire, the requested Change comes back as Down. Nothing is sent,
    // and the player is offered coins.
    signIn(kRow.xzrequire - 1);
    EXPECT_EQ(app->rooms.requestChangeDesk(ChangeDeskType::Change), ChangeDeskType::Down);
    EXPECT_EQ(countSent<ChangeDeskReq>(), 0);
    ASSERT_TRUE(recharge());
    EXPECT_EQ(recharge()->chargeType, ChargeType::NotEnoughMoney);
}

// The fixture marks the pack as bought, so this test first takes that back. Showing the pack sets
// avoidFirstPay, which sends the next charge to the quick purchase; signing in with enough coins
// clears it again.
TEST_F(RoomEntryTest, TheFirstPurchasePackIsOfferedOnceToABrokePlayerInTheLobby) {
    MyBaseInfoData->firstPay.set(false);
    ShieldData::getInstance().firstPayFlag.set(false);
    signIn(kBroke);
    app->charge.selectGoodsForChargeVarMoney();
    EXPECT_TRUE(packShown());
    EXPECT_FALSE(recharge());
    EXPECT_TRUE(MyUserData->avoidFirstPay.get());

    WindowManager::getInstance().closeWindowByTag(WindowTag::FirstPayBagPopu);
    closeOffers();
    app->charge.selectGoodsForChargeVarMoney();
    EXPECT_FALSE(packShown());
    ASSERT_TRUE(recharge());
    EXPECT_EQ(recharge()->chargeType, ChargeType::BrokeCharge);
    EXPECT_EQ(recharge()->goodsInfo.id, 1);

    // Coins enough again: the pack may be offered again.
    signIn(5000);
    EXPECT_FALSE(MyUserData->avoidFirstPay.get());
}

TEST_F(RoomEntryTest, TheChargeForALevelAlwaysShowsTheGoodsForItsPrice) {
    signIn(5000);
    // The price comes from level 2's recommend of 30 yuan, hence goods 2. The table by coins would
    // have given goods 1 for 5000 coins.
    app->charge.selectGoodsForChargeByLevel({.chargeType = ChargeType::NotEnoughMoney, .level = 2});
    ASSERT_TRUE(recharge());
    EXPECT_EQ(recharge()->chargeType, ChargeType::NotEnoughMoney);
    EXPECT_EQ(recharge()->goodsInfo.id, 2);

    // Without goods the list is asked for again.
    closeOffers();
    MyPayData->clear();
    app->charge.selectGoodsForChargeByLevel({.level = 2});
    EXPECT_FALSE(recharge());
}

// The number in fid is kept while the levels are not loaded, so the second call can still use it.
// Sending the request resets it to 0, and the link is not followed twice.
TEST_F(RoomEntryTest, AStoredInvitationLinkWaitsForTheRoomLevels) {
    PhpManager& php = PhpManager::getInstance();
    php.fid = 654321;
    php.gameType = 0;
    MyLevelConfigData->init.set(false);
    app->enterRoomByInviteLink();
    EXPECT_EQ(lastSent<QuickLoginRoomByLevelReq>(), nullptr);
    EXPECT_EQ(php.fid, 654321);

    MyLevelConfigData->init.set(true);
    app->enterRoomByInviteLink();
    const auto* entry = lastSent<QuickLoginRoomByLevelReq>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->iRoomId, 654321);
    EXPECT_EQ(entry->iLevel, RoomEntry::kFriendRoomByIdLevel);
    EXPECT_EQ(php.fid, 0);
}

// A new connection takes no entry before the lobby has signed the player in on it; one asked for meanwhile waits, and
// goes with the login that the sign-in brought.
TEST_F(RoomEntryTest, AnEntryAskedForWhileTheConnectionSignsInGoesOnceItHas) {
    // The binding named `sent` hides the fixture's record inside the loop, which is why the record
    // is reached through this->sent.
    struct Case {
        const char* what;
        bool comingBack;
        bool givenUp;
        bool sent;
    };
    for (const auto& [what, comingBack, givenUp, sent] :
         {Case{"signed in", false, false, true}, Case{"taken back to a table instead", true, false, false},
          Case{"given up first", false, true, false}}) {
        SCOPED_TRACE(what);
        this->sent.clear();
        app->rooms.onConnected();
        app->rooms.requestLoginRoomByLevel(GameType::GBMJ, kLevel);
        EXPECT_TRUE(GlobalRoomLoading->isPlaying());
        EXPECT_EQ(lastSent<QuickLoginRoomByLevelReq>(), nullptr);
        if (givenUp) GlobalRoomLoading->cancelEnterRoom();
        // The key changes after the entry was asked for. Finding it in the packet shows that the
        // login is filled in on sending, not when the player asked.
        MyUserData->sessionId.set("new session");
        app->rooms.onSignedIn(comingBack);
        const auto* entry = lastSent<QuickLoginRoomByLevelReq>();
        EXPECT_EQ(entry != nullptr, sent);
        if (entry) {
            EXPECT_EQ(entry->login.iMtKey, "new session");
        }
        // The loader goes on for an entry that was sent, and has stopped for one that was dropped.
        EXPECT_EQ(GlobalRoomLoading->isPlaying(), sent);
        GlobalRoomLoading->stop();
    }
    // Signed in, the next entry goes at once.
    this->sent.clear();
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    EXPECT_NE(lastSent<JoinGameReq>(), nullptr);
}

} // namespace
} // namespace mj
