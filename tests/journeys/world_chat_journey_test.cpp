// The world chat and red packets between two games on one stand-in: a line said for a trumpet reaches the other
// player's marquee and history, a red packet sent by one is grabbed by the other, and a request that names another
// player is refused.
#include "app/requests/room_requests.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/social/world_chat.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/common/announce_anim.h"
#include "screens/social/world_chat/red_packet_get_popu.h"
#include "screens/social/world_chat/red_packet_send_popu.h"
#include "screens/social/world_chat/world_chat_popu.h"
#include "standin/accounts.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <algorithm>

namespace mj {
namespace {

// Client 0 is the game that startGame brings up; this is the index `as` takes for the one added by
// addClient.
constexpr int kOther = 1;

// Two clients play against one server. Client state such as MyUserData or an open window is read
// inside `as(client, ...)`, while accountOf reads the server's own record, so a test can compare
// the two sides.
class WorldChatJourney : public GameTest {
protected:
    // The asserts here return only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on with a client that never signed in.
    void startTwo() {
        startGame();
        addClient();
        ASSERT_TRUE(advanceUntil(
            [&] {
                // MyUserData is tested before use because the first polls may run before it
                // exists. The item table is awaited for client 0 alone, the one that later buys a
                // trumpet in say().
                return as(0, [] { return MyUserData && MyUserData->isLogin.get() && ItemConfig->count() > 0; }) &&
                       as(kOther, [] { return MyUserData && MyUserData->isLogin.get(); });
            },
            10s));
        advance(1s);
        for (int client : {0, kOther}) as(client, [&] { closeLobbyPopups(); });
    }

    // Switches to the client for the read, so it also works inside another client's block, as
    // `idOf(0)` does under `as(kOther, ...)`.
    UserId idOf(int client) {
        return as(client, [] { return MyUserData->id.get(); });
    }
    // The client must be signed in, since its id is the key and the lookup is dereferenced
    // unchecked. The reference is to the live record: a test can set trumpets through it, and must
    // copy a balance to keep the old value.
    standin::Account& accountOf(int client) { return *server.accounts().find(idOf(client)); }

    // Null while no such window is open. It answers for the client whose block is running.
    static GameWindow* opened(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag); }

    /// The lobby's marquee opens the world chat.
    void openWorldChat() {
        tapWhenShown("announceBg");
        ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::WorldChatPopu) != nullptr; }));
        advance(500ms);
    }

    /// Says `line` in the world chat, buying a trumpet first when the player has none.
    void say(const std::string& line) {
        // Returns right after the last tap, without waiting for the reply, so the caller has to
        // wait for the toast or the broadcast.
        ASSERT_NO_FATAL_FAILURE(openWorldChat());
        typeInto("chat_text", line);
        // With no trumpet the first tap on send_btn opens the purchase instead of sending. The
        // count goes from 0 to 1, and the line typed before it is still in the field for the
        // second tap below.
        if (MyPackageData->trumpetNum.get() == 0) {
            tap("send_btn");
            ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::BuyPropPopu) != nullptr; }));
            advance(500ms);
            tap("buyPropPopu/img_bg/buy_btn");
            ASSERT_TRUE(advanceUntil([] { return MyPackageData->trumpetNum.get() == 1; }));
            advance(500ms);
        }
        tap("send_btn");
    }

    /// The messages that the marquee has run, by their text.
    static bool historyHas(std::string_view text) {
        // Compares whole texts, so a message that merely contains the text does not count.
        const WorldChatHistory& history = WorldChatHistory::getInstance();
        for (std::size_t i = 0; i < history.count(); ++i)
            if (history.get(i)->msg == text) return true;
        return false;
    }
};

TEST_F(WorldChatJourney, ALineSaidForATrumpetRunsInTheOtherPlayersMarqueeAndHistory) {
    ASSERT_NO_FATAL_FAILURE(startTwo());
    const std::string line = "hi A, 有人一起打麻将吗?";
    as(0, [&] { ASSERT_NO_FATAL_FAILURE(say(line)); });
    // Taken from the server after the tap and before the reply is awaited; the sender's own count
    // must equal it once the toast is up.
    const int trumpets = accountOf(0).trumpets;
    ASSERT_TRUE(as(0, [&] { return advanceUntil([] { return shownToast() == "发送成功"; }); }));

    // The sender's field empties on the reply; the line itself shows only when the marquee runs the broadcast.
    as(0, [&] {
        EXPECT_EQ(MyPackageData->trumpetNum.get(), trumpets);
        EXPECT_EQ(find<EditText>("chat_text").getText(), "");
    });
    as(kOther, [&] {
        ASSERT_TRUE(advanceUntil([&] {
            // The bar holds nothing between messages, so the pointer is tested before its text on
            // each poll.
            const auto& shown = AnnounceAnim::getInstance().shown();
            return shown && shown->msg == line;
        }));
        const WorldChatMessage& shown = *AnnounceAnim::getInstance().shown();
        EXPECT_EQ(shown.type, WorldChatType::Player);
        EXPECT_EQ(shown.userId, idOf(0));
        EXPECT_TRUE(historyHas(line));
    });
    as(0, [&] {
        ASSERT_TRUE(advanceUntil([&] { return historyHas(line); }));
        // A cast to a reference throws if the window is of another class, so a wrong popup fails
        // here and not later through a null pointer.
        auto& chat = dynamic_cast<WorldChatPopu&>(*opened(WindowTag::WorldChatPopu));
        const std::vector<DrawingBase*> rows = chat.rows();
        ASSERT_FALSE(rows.empty());
        // The newest message is the last row. The row's text may hold more than the line, so it is
        // searched and not compared whole.
        EXPECT_NE(rows.back()->find<Text>("msg").getText().find(line), std::string::npos);
        EXPECT_EQ(rows.back()->find<Text>("label").getText(), "【世界】");
    });
}

TEST_F(WorldChatJourney, ARedPacketSentByOneIsGrabbedByTheOtherWhoseSecondGrabAsksNothing) {
    ASSERT_NO_FATAL_FAILURE(startTwo());
    // Both balances are copied before anything is sent; every later sum is measured from them.
    const Coins senderBefore = accountOf(0).money;
    const Coins grabberBefore = accountOf(kOther).money;
    Coins amount = 0;
    as(0, [&] {
        ASSERT_TRUE(RedPacketConfig::getInstance().open.get());
        ASSERT_NO_FATAL_FAILURE(openWorldChat());
        tap("red_packet");
        ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::RedPacketSendPopu) != nullptr; }));
        advance(500ms);
        EXPECT_EQ(opened(WindowTag::WorldChatPopu), nullptr);
        // Read while the popup is open, because sending closes it and the amount is needed for the
        // balance check afterwards.
        amount = dynamic_cast<RedPacketSendPopu&>(*opened(WindowTag::RedPacketSendPopu)).amount();
        typeInto("editText", "新年快乐");
        tap("redPacketSendPopu/img_bg/send_btn");
        ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::RedPacketSendPopu) == nullptr; }));
    });
    // With an amount of 0 the balance check below would pass even if nothing had been charged.
    ASSERT_GT(amount, 0);
    EXPECT_EQ(accountOf(0).money, senderBefore - amount);

    as(kOther, [&] {
        ASSERT_TRUE(advanceUntil([] {
            const auto& shown = AnnounceAnim::getInstance().shown();
            // The type is part of the condition so that an ordinary line on the bar does not end
            // the wait.
            return shown && shown->type == WorldChatType::RedPacket;
        }));
        EXPECT_EQ(AnnounceAnim::getInstance().shown()->msg, "新年快乐");
        // The packet's icon runs on the bar: a tap grabs it.
        tap("announceBg/Image1");
        ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::RedPacketGetPopu) != nullptr; }));
        advance(500ms);
        // The shared pointer is kept for the rest of the block, since the status, the share and
        // the avatar are read from this same packet at different moments.
        const std::shared_ptr<RedPacket> packet = RedPacketData::getInstance().get(0);
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->status, RedPacketStatus::Grabbed);
        EXPECT_GT(packet->money, 0);
        EXPECT_EQ(MyUserData->money.get(), grabberBefore + packet->money);
        EXPECT_TRUE(isShown("money_view"));
        EXPECT_FALSE(isShown("tip_view"));
        // The sender's avatar and sex come from his profile.
        ASSERT_TRUE(advanceUntil([&] { return packet->headUrl.get() == accountOf(0).avatar; }));

        // The way to the player's own logs closes the result and the world chat behind it.
        WindowManager::getInstance().open<WorldChatPopu>({}, WindowStyle::NORMAL);
        advance(500ms);
        tap("my_packet");
        ASSERT_TRUE(advanceUntil([] { return opened(WindowTag::UserPopu) != nullptr; }));
        EXPECT_EQ(opened(WindowTag::RedPacketGetPopu), nullptr);
        EXPECT_EQ(opened(WindowTag::WorldChatPopu), nullptr);
        WindowManager::getInstance().closeWindowByTag(WindowTag::UserPopu);
        advance(500ms);
        int grabs = 0;
        // Connected only after the first grab, so the count starts at 0 and covers the second one
        // alone. A grab request adds 1, any other packet adds 0.
        server.requested.connect(scope, [&](const Packet& sent) { grabs += sent.as<RedPacketGrabReq>() != nullptr; });
        // Calls the grab directly, without the bar's icon. The packet is already Grabbed, so the
        // result window must open again from what the client keeps, with no request to the server.
        globalAwardRedPacket(packet->packetId, packet->fromId);
        advance(500ms);
        EXPECT_NE(opened(WindowTag::RedPacketGetPopu), nullptr);
        EXPECT_EQ(grabs, 0);
    });
    // The server's balance must have grown by the same share that the client was shown.
    EXPECT_EQ(accountOf(kOther).money,
              grabberBefore + as(kOther, [] { return RedPacketData::getInstance().get(0)->money; }));
}

TEST_F(WorldChatJourney, ARequestThatNamesAnotherPlayerIsRefusedAndTakesNothingFromEither) {
    ASSERT_NO_FATAL_FAILURE(startTwo());
    const UserId victim = idOf(0);
    // Neither player is left at 0, so a trumpet taken from either would show: 5 would become 4, or
    // 1 would become 0. Only the server's records are set.
    accountOf(0).trumpets = 5;
    accountOf(kOther).trumpets = 1;
    const Coins victimCoins = accountOf(0).money;
    const Coins ownCoins = accountOf(kOther).money;

    // The other player speaks and sends a packet in the name of the first.
    as(kOther, [&] {
        // Sent straight through the socket, past the popups, so that `mid` can name somebody else.
        // Here it lies inside `param`; the red packet request below carries it at the top level.
        GameSocketMgr->sendMsg(WebCommand::SEND_WORLD_CHAT_REQUEST,
                               Json::object({{"param", Json::object({{"mid", victim.value}, {"msg", "冒名顶替"}})}}));
        ASSERT_TRUE(advanceUntil([] { return shownToast() == "账号信息不符，请重新登录"; }));
        // Both refusals show the same text. Without waiting for the first toast to go, the next
        // wait would be met by it at once and the second request would go untested.
        ASSERT_TRUE(advanceUntil([] { return shownToast().empty(); }));
        GameSocketMgr->sendMsg(WebCommand::SEND_RED_PACKET_PHP_REQUEST,
                               Json::object({{"mid", victim.value}, {"money", 1'088}, {"num", 8}, {"msg", "冒名"}}));
        ASSERT_TRUE(advanceUntil([] { return shownToast() == "账号信息不符，请重新登录"; }));
        // Time for a wrongly accepted packet to be charged or announced before the checks that
        // nothing changed.
        advance(2s);
    });
    EXPECT_EQ(accountOf(0).trumpets, 5);
    EXPECT_EQ(accountOf(kOther).trumpets, 1);
    EXPECT_EQ(accountOf(0).money, victimCoins);
    EXPECT_EQ(accountOf(kOther).money, ownCoins);
    as(0, [&] { EXPECT_FALSE(historyHas("冒名顶替")); });

    // A packet of his own, sent rightly; the first player's grab in the other's name brings nobody a share.
    as(kOther, [&] {
        // This one carries no `mid`, and the server charges the sender's own account: 1,088 coins
        // less.
        GameSocketMgr->sendMsg(WebCommand::SEND_RED_PACKET_PHP_REQUEST,
                               Json::object({{"money", 1'088}, {"num", 8}, {"msg", "新年好"}}));
        advance(500ms);
    });
    EXPECT_EQ(accountOf(kOther).money, ownCoins - 1'088);
    as(0, [&] {
        ASSERT_TRUE(advanceUntil([] { return RedPacketData::getInstance().count() > 0; }));
        const std::shared_ptr<RedPacket> packet = RedPacketData::getInstance().get(0);
        EXPECT_EQ(packet->fromId, idOf(kOther));
        // The id of the packet's sender stands in iUserId, while the connection belongs to client
        // 0.
        GameSocketMgr->sendMsg(RedPacketGrabReq{
            .iFromId = packet->fromId, .iPacketId = packet->packetId, .iUserId = idOf(kOther), .iApi = 1});
        advance(2s);
        // The packet is still open to a grab, and neither balance has moved.
        EXPECT_EQ(packet->status, RedPacketStatus::Announced);
        EXPECT_EQ(accountOf(0).money, victimCoins);
        EXPECT_EQ(accountOf(kOther).money, ownCoins - 1'088);

        // The ordinary grab must still succeed, which shows that the refused one used up neither
        // the packet nor this player's turn at it.
        globalAwardRedPacket(packet->packetId, packet->fromId);
        ASSERT_TRUE(advanceUntil([&] { return packet->status == RedPacketStatus::Grabbed; }));
        EXPECT_EQ(accountOf(0).money, victimCoins + packet->money);
    });
}

class RedPacketAtTable : public TableJourney {};

// At a base stake of 1,000 the player must keep 50 x 1,000 = 50,000. From 50,000 coins a packet of
// 688 would leave 49,312, so it is refused; from 60,000 one of 788 leaves 59,212 and goes out.
TEST_F(RedPacketAtTable, APacketAtTheTableLeavesFiftyBaseStakesBesideItsAmount) {
    startGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    int sends = 0;
    // Every web request passes here, so module and action are both compared; only a red packet's
    // send adds 1.
    server.requested.connect(scope, [&](const Packet& packet) {
        if (const auto* request = packet.as<PhpRequest>())
            sends += request->envelope["m"].asString() == "redenvelope" && request->envelope["p"].asString() == "send";
    });
    // The amounts checked below follow from this table, so it is set to the defaults whatever the
    // server configured.
    RedPacketConfig::getInstance().moneyTb.set(RedPacketConfig::defaultMoneyTb());
    G_RoomCfg->di.set(1'000);
    MyUserData->setMoney(50'000);
    WindowManager::getInstance().open<RedPacketSendPopu>({});
    advance(500ms);
    EXPECT_EQ(find<Text>("moneyText").getText(), "688");
    tap("redPacketSendPopu/img_bg/send_btn");
    EXPECT_EQ(shownToast(), "您的金币较少，无法在牌局中发红包");
    advance(500ms);
    EXPECT_EQ(sends, 0);
    // Offers opened by the refusal would lie over the popup and take the second tap.
    for (const WindowTag offer : {WindowTag::RechargePopu, WindowTag::FirstPayBagPopu})
        WindowManager::getInstance().closeWindowByTag(offer);
    advance(500ms);

    MyUserData->setMoney(60'000);
    // The popup was not opened again: its amount follows the player's coins while it is open.
    EXPECT_EQ(find<Text>("moneyText").getText(), "788");
    tap("redPacketSendPopu/img_bg/send_btn");
    ASSERT_TRUE(advanceUntil([&] { return sends == 1; }));
}

} // namespace
} // namespace mj
