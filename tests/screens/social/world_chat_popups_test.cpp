// The world chat and the red-packet popups on models filled by hand in the signed-in game: the history's rows as the
// marquee adds and drops lines, the field's limits, the amounts of the slider's stops and the refusals of a send.
#include "app/app.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/world_chat.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/social/world_chat/red_packet_get_popu.h"
#include "screens/social/world_chat/red_packet_send_popu.h"
#include "screens/social/world_chat/world_chat_popu.h"
#include "support/journey/game_test.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

class WorldChatPopups : public GameTest {
protected:
    WorldChatPopups() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && ItemConfig->count() > 0; }));
        advance(1s);
        closeLobbyPopups();
        // The whole envelope is kept, so a test can look at how its parameters are nested.
        // Requests made while signing in come before this and are not in the list.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>()) sent.push_back(request->envelope);
        });
        // The history outlives any window, and lines already in it would shift the rows that the
        // tests count.
        WorldChatHistory::getInstance().clear();
    }

    static WindowManager& windows() { return WindowManager::getInstance(); }

    WorldChatPopu& openChat() {
        auto* popup = windows().open<WorldChatPopu>({}, WindowStyle::NORMAL);
        // Enough for the window to open, but the rows wait for kHistoryDelay, so a test that reads
        // them advances further.
        advance(400ms);
        return dynamic_cast<WorldChatPopu&>(*popup);
    }

    RedPacketSendPopu& openSend() {
        auto* popup = windows().open<RedPacketSendPopu>({});
        advance(400ms);
        return dynamic_cast<RedPacketSendPopu&>(*popup);
    }

    static WorldChatMessage line(std::string text, std::string name = "") {
        // Worked out before the name is moved away: the fields below are filled in order, and by
        // the time of userId the parameter can no longer be asked. A line without a name gets id 0
        // and time 0.
        const bool named = !name.empty();
        return {.type = WorldChatType::Player,
                .title = "世界",
                .name = std::move(name),
                .msg = std::move(text),
                .userId = UserId{named ? 77 : 0},
                .time = named ? 1'798'560'300 : 0};
    }

    static std::string rowText(const DrawingBase& row) { return row.find<Text>("msg").getText(); }

    /// The "api" blocks of the web requests that reached the stand-in, by method.
    std::vector<Json> requestsOf(std::string_view method) const {
        // Gives copies in the order of sending, so the last element is the newest request.
        std::vector<Json> found;
        for (const Json& envelope : sent)
            if (envelope["m"].asString() + "#" + envelope["p"].asString() == method) found.push_back(envelope["api"]);
        return found;
    }

    std::vector<Json> sent;
};

TEST_F(WorldChatPopups, TheHistoryFollowsTheMarqueeAndTheFiftyFirstLinePushesOutTheFirst) {
    WorldChatHistory& history = WorldChatHistory::getInstance();
    // Fills the history to its limit of fifty, so that the next line has to push one out.
    for (int i = 1; i <= 50; ++i) history.add(line(fmt::format("第{}句", i)));
    // Opened without openChat(), whose 400 ms would skip the moment before the rows appear that is
    // looked at next.
    auto& chat = dynamic_cast<WorldChatPopu&>(*windows().open<WorldChatPopu>({}, WindowStyle::NORMAL));
    advance(WorldChatPopu::kHistoryDelay / 2);
    EXPECT_FALSE(chat.historyShown());
    EXPECT_TRUE(chat.rows().empty());
    advance(400ms);
    ASSERT_TRUE(chat.historyShown());
    ASSERT_EQ(chat.rows().size(), 50U);
    // Taken before the new line comes. It proves that the second row stood lower and really moved
    // to the top.
    const float secondTop = chat.rows()[1]->getPos().y;

    history.add(line("最新的一句", "欧阳长长的名字"));
    const std::vector<DrawingBase*> rows = chat.rows();
    ASSERT_EQ(rows.size(), 50U);
    EXPECT_EQ(rowText(*rows.front()), "第2句");
    EXPECT_EQ(rows.front()->getPos().y, 0);
    EXPECT_GT(secondTop, 0);
    // A named line has spaces before its text and its time after it, so the text is searched for
    // and not compared whole.
    EXPECT_NE(rowText(*rows.back()).find("最新的一句"), std::string::npos);
    // Row 48 is the last but one of fifty: the new row must begin where that one ends.
    EXPECT_EQ(rows.back()->getPos().y, rows[48]->getPos().y + rows[48]->getSize().height);
}

TEST_F(WorldChatPopups, SwitchingTheServerEmptiesTheHistoryAndClosesTheChat) {
    WorldChatHistory::getInstance().add(line("旧服务器的话"));
    openChat();
    HallConfig::getInstance().cutServer();
    advance(400ms);
    // Both must go: the window, and the history itself, which would otherwise show the old
    // server's lines at the next opening.
    EXPECT_EQ(windows().containsWindowByTag(WindowTag::WorldChatPopu), nullptr);
    EXPECT_EQ(WorldChatHistory::getInstance().count(), 0U);
}

TEST_F(WorldChatPopups, ANameComesWithItsTimeAndALineWithoutOneHasNeither) {
    WorldChatHistory& history = WorldChatHistory::getInstance();
    history.add(line("系统消息"));
    history.add(line("快来打牌", "小明"));
    WorldChatPopu& chat = openChat();
    advance(WorldChatPopu::kHistoryDelay);
    const std::vector<DrawingBase*> rows = chat.rows();
    ASSERT_EQ(rows.size(), 2U);
    // tryFind() gives null for a child that is missing, so the nameless row has no name widget at
    // all, not just an empty one.
    EXPECT_EQ(rows[0]->tryFind("name"), nullptr);
    EXPECT_EQ(rowText(*rows[0]), "系统消息");
    EXPECT_EQ(rows[1]->find<Text>("name").getText(), "小明:");
    const std::string named = rowText(*rows[1]);
    EXPECT_TRUE(named.starts_with(" ")) << "the first line starts after the name";
    // Only spaces come before the message. They hold the room over which the name is drawn as a
    // widget of its own.
    EXPECT_EQ(named.find("快来打牌"), named.find_first_not_of(' '));
    EXPECT_TRUE(named.ends_with(")")) << named;
    // The message's first line begins clear of the name drawn over its spaces.
    const auto& name = rows[1]->find<Text>("name");
    const auto& label = rows[1]->find<Text>("label");
    EXPECT_GT(name.getPos().x, label.getPos().x);

    // The name opens the speaker's card, which asks for the rest of his profile.
    tap(name);
    advance(400ms);
    EXPECT_NE(windows().containsWindowByTag(WindowTag::RankUserPopu), nullptr);
}

TEST_F(WorldChatPopups, TheFieldKeepsTwentyCharactersAndOnlyAnEmptyOneHidesItsClearButton) {
    openChat();
    typeInto("chat_text", "一二三四五六七八九十一二三四五六七八九十一");
    EXPECT_EQ(shownToast(), "最多输入20个汉字或字符");
    EXPECT_EQ(find<EditText>("chat_text").getText(), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_TRUE(isShown("clear_btn"));
    // The first toast has to go, or the check for an empty one below would still see it.
    ASSERT_TRUE(advanceUntil([] { return shownToast().empty(); }));
    // Exactly twenty characters pass uncut and without a toast. The limit counts characters, as
    // the twenty Chinese ones kept above take 60 bytes.
    typeInto("chat_text", "12345678901234567890");
    EXPECT_EQ(find<EditText>("chat_text").getText(), "12345678901234567890");
    EXPECT_EQ(shownToast(), "");
    tap("clear_btn");
    EXPECT_EQ(find<EditText>("chat_text").getText(), "");
    EXPECT_FALSE(isShown("clear_btn"));

    tap("send_btn");
    EXPECT_TRUE(requestsOf("market#sendsouna").empty());
}

TEST_F(WorldChatPopups, TheFieldTakesTheRedPacketButtonsRoomWhileTheSwitchIsOff) {
    RedPacketConfig::getInstance().open.set(true);
    WorldChatPopu& with = openChat();
    // The widths are copied because the first window is closed before the second is measured.
    const float narrow = with.find("chat_text").getSize().width;
    const float narrowBg = with.find("input_bg").getSize().width;
    EXPECT_TRUE(with.find("red_packet").isShown());
    windows().closeWindowByTag(WindowTag::WorldChatPopu);
    advance(400ms);

    RedPacketConfig::getInstance().open.set(false);
    WorldChatPopu& without = openChat();
    EXPECT_FALSE(without.find("red_packet").isShown());
    // Field and background must widen by the same room, or the text would no longer fit its frame.
    EXPECT_EQ(without.find("chat_text").getSize().width, narrow + WorldChatPopu::kRedPacketRoom);
    EXPECT_EQ(without.find("input_bg").getSize().width, narrowBg + WorldChatPopu::kRedPacketRoom);
}

TEST_F(WorldChatPopups, ALineGoesOutNestedUnderParamAndCostsTheTrumpetThatTheReplyCounts) {
    MyPackageData->trumpetNum.set(0);
    openChat();
    typeInto("chat_text", "hello");
    tap("send_btn");
    advance(500ms);
    EXPECT_NE(windows().containsWindowByTag(WindowTag::BuyPropPopu), nullptr) << "without a trumpet, one is offered";
    EXPECT_TRUE(requestsOf("market#sendsouna").empty());
    windows().closeWindowByTag(WindowTag::BuyPropPopu);
    advance(500ms);

    server.accounts().find(MyUserData->id.get())->trumpets = 2;
    MyPackageData->trumpetNum.set(2);
    // The line is not typed again, so the refusal for want of a trumpet must have left it in the
    // field.
    tap("send_btn");
    // The count falls from 2 to 1 only when the reply has come, so the request is certainly
    // recorded by then.
    ASSERT_TRUE(advanceUntil([] { return MyPackageData->trumpetNum.get() == 1; }));
    const std::vector<Json> asked = requestsOf("market#sendsouna");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0]["param"]["msg"].asString(), "hello");
    EXPECT_TRUE(asked[0]["param"].contains("area"));
    EXPECT_FALSE(asked[0].contains("msg"));
}

TEST_F(WorldChatPopups, ALineAndAWishGoOutWithTheSpacesTypedAndABlankLineIsRefused) {
    enum class Field { Line, Wish };
    // An empty `sent` means the line is refused. A blank wish is not refused but replaced by the
    // default greeting.
    struct Case {
        Field field;
        std::string typed;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {Field::Line, "hi A, fancy a game?", "hi A, fancy a game?"},
        {Field::Line, "  一起 打  ", "  一起 打  "},
        {Field::Line, "   ", std::nullopt},
        {Field::Wish, "新年 快乐 hi A", "新年 快乐 hi A"},
        {Field::Wish, "   ", "恭喜发财！"},
    };
    standin::Account& account = *server.accounts().find(MyUserData->id.get());
    // The account and the model both start with more trumpets than the two lines that are sent
    // will cost.
    account.trumpets = 5;
    MyPackageData->trumpetNum.set(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool line = c.field == Field::Line;
        const std::string method = line ? "market#sendsouna" : "redenvelope#send";
        // The recorded requests pile up over the cases, so each case compares with the number
        // before it.
        const std::size_t before = requestsOf(method).size();
        if (line) {
            openChat();
            typeInto("chat_text", c.typed);
            tap("send_btn");
        } else {
            // Put back for every wish on both sides, so that each one starts from the same amount
            // whatever an earlier packet cost.
            account.money = 100'000;
            MyUserData->setMoney(100'000);
            openSend();
            typeInto("editText", c.typed);
            tap("redPacketSendPopu/img_bg/send_btn");
        }
        advance(500ms);
        const std::vector<Json> asked = requestsOf(method);
        if (!c.sent) {
            EXPECT_EQ(asked.size(), before);
            EXPECT_EQ(shownToast(), "输入为空，请重新输入");
        } else {
            ASSERT_EQ(asked.size(), before + 1);
            // A chat line lies under "param", a wish directly in the block.
            EXPECT_EQ(line ? asked.back()["param"]["msg"].asString() : asked.back()["msg"].asString(), *c.sent);
        }
        windows().closeWindowByTag(line ? WindowTag::WorldChatPopu : WindowTag::RedPacketSendPopu);
        // Leaves the window and its toast time to go before the next case reads the screen.
        advance(3s);
    }
}

TEST_F(WorldChatPopups, EachStopBringsItsShareDownToHundredsAndAddsEightyEight) {
    struct Case {
        Coins coins;
        double fraction;
        Coins amount;
    };
    // 100,000 at 1/80 is 1,250, cut to 1,200, and 88 makes 1,288. 5,000 at 1/100 is only 50, which
    // is cut to 0 and leaves 88. At 1/90, a fraction with no exact binary form, 90,000 must still
    // come to 1,000 and not fall to 900.
    for (const Case& each :
         {Case{100'000, 1.0 / 80, 1'288}, Case{100'000, 1.0 / 100, 1'088}, Case{100'000, 1.0 / 60, 1'688},
          Case{5'000, 1.0 / 100, 88}, Case{90'000, 1.0 / 90, 1'088}, Case{2'000, 1.0 / 80, 88}}) {
        SCOPED_TRACE(fmt::format("{} coins at {}", each.coins, each.fraction));
        EXPECT_EQ(RedPacketSendPopu::amountOf(each.coins, each.fraction), each.amount);
    }
    // Between stops 2 and 3 chooses 2; the last stop and beyond choose the last.
    EXPECT_EQ(RedPacketSendPopu::stopAt(0.3F, 5), 2);
    EXPECT_EQ(RedPacketSendPopu::stopAt(0.5F, 5), 3);
    EXPECT_EQ(RedPacketSendPopu::stopAt(1.0F, 5), 5);
    EXPECT_EQ(RedPacketSendPopu::stopAt(0.0F, 5), 1);
}

TEST_F(WorldChatPopups, TheSendPopupStartsAtTheMiddleStopAndFollowsTheSliderAndTheCoins) {
    MyUserData->setMoney(100'000);
    RedPacketConfig::getInstance().moneyTb.set(RedPacketConfig::defaultMoneyTb());
    RedPacketConfig::getInstance().packetNum.set(8);
    RedPacketSendPopu& popup = openSend();
    EXPECT_EQ(popup.stop(), 3);
    EXPECT_EQ(find<Text>("moneyText").getText(), "1,288");
    EXPECT_EQ(find<Text>("tip").getText(), "塞红包（8个红包）");
    // Stop 3 of five lies at (3 - 1) / (5 - 1) = 0.5.
    EXPECT_FLOAT_EQ(find<Slider>("p_slider").getProgress(), 0.5F);

    // A pull by the slider's whole width from the middle goes beyond its start, and the choice
    // must hold at stop 1.
    drag(find<Slider>("p_slider").knob(), {-find<Slider>("p_slider").getSize().width, 0});
    EXPECT_EQ(popup.stop(), 1);
    EXPECT_EQ(find<Text>("moneyText").getText(), "1,088");
    MyUserData->setMoney(5'000);
    // The amount follows the coins while the window is open: stop 1 takes 1/100 of 5,000, which is
    // 50, and that leaves 88.
    EXPECT_EQ(find<Text>("moneyText").getText(), "88");
}

TEST_F(WorldChatPopups, ASingleStopStandsAtTheStartWhereverTheSliderGoes) {
    MyUserData->setMoney(100'000);
    RedPacketConfig::getInstance().moneyTb.set({1.0 / 50});
    RedPacketSendPopu& popup = openSend();
    EXPECT_EQ(popup.stop(), 1);
    // 100,000 at 1/50 is 2,000, and 88 is added.
    EXPECT_EQ(popup.amount(), 2'088);
    drag(find<Slider>("p_slider").knob(), {200, 0});
    EXPECT_EQ(popup.stop(), 1);
    EXPECT_EQ(popup.amount(), 2'088);
    // With one stop there is no distance between stops to divide by, so its position is given as
    // 0.
    EXPECT_EQ(RedPacketSendPopu::positionOf(1, 1), 0);
}

TEST_F(WorldChatPopups, TooFewCoinsAreRefusedAndABlankWishGoesOutAsTheDefaultWithTheConfiguredShares) {
    RedPacketConfig::getInstance().moneyTb.set(RedPacketConfig::defaultMoneyTb());
    RedPacketConfig::getInstance().packetNum.set(8);
    MyUserData->setMoney(2'000);
    openSend();
    tap("redPacketSendPopu/img_bg/send_btn");
    EXPECT_EQ(shownToast(), "您的金币较少，无法发红包");
    // The refusal happens in the client, before anything is sent.
    EXPECT_TRUE(requestsOf("redenvelope#send").empty());
    // The test does not ask which of the two payment windows the refusal brought up; it closes
    // both tags, then the red-packet window itself.
    windows().closeWindowByTag(WindowTag::RechargePopu);
    windows().closeWindowByTag(WindowTag::FirstPayBagPopu);
    windows().closeWindowByTag(WindowTag::RedPacketSendPopu);
    advance(3s);

    MyUserData->setMoney(100'000);
    server.accounts().find(MyUserData->id.get())->money = 100'000;
    openSend();
    typeInto("editText", "   ");
    // Spaces alone count as no wish, so the hint stays visible over them.
    EXPECT_TRUE(isShown("tipText"));
    tap("redPacketSendPopu/img_bg/send_btn");
    // The window closes by itself once the packet is accepted, so its absence marks the end of the
    // exchange.
    ASSERT_TRUE(advanceUntil([] { return windows().containsWindowByTag(WindowTag::RedPacketSendPopu) == nullptr; }));
    const std::vector<Json> asked = requestsOf("redenvelope#send");
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0]["msg"].asString(), "恭喜发财！");
    EXPECT_EQ(asked[0]["num"].asInt(), 8);
    // The untouched slider stands at its middle stop: 1/80 of 100,000 is 1,250, which becomes
    // 1,288.
    EXPECT_EQ(asked[0]["money"].asInt64(), 1'288);
}

TEST_F(WorldChatPopups, AWishIsCutToThirtyBytesOfWholeCharacters) {
    MyUserData->setMoney(100'000);
    openSend();
    // Thirteen characters of 3 bytes are 39 bytes, of which the first ten fill the 30 allowed.
    // Unlike the chat's field, this one counts bytes.
    typeInto("editText", "一二三四五六七八九十一二三");
    EXPECT_EQ(shownToast(), "最多输入30个字符");
    EXPECT_EQ(find<EditText>("editText").getText(), "一二三四五六七八九十");
    EXPECT_FALSE(isShown("tipText"));
}

TEST_F(WorldChatPopups, TheResultShowsTheShareOrThatAllWereGoneAndTextsFromTheServerAsTheyStand) {
    auto packet = std::make_shared<RedPacket>();
    packet->packetId = 3;
    packet->fromId = MyUserData->id.get();
    // The text holds a percent sign and braces, so it would change or fail if it were ever used as
    // a format string.
    packet->msg = "100%{}发财";
    packet->status = RedPacketStatus::AllGone;
    windows().open<RedPacketGetPopu>(packet);
    advance(400ms);
    EXPECT_FALSE(isShown("money_view"));
    EXPECT_TRUE(isShown("tip_view"));
    EXPECT_EQ(find<Text>("wish_tip").getText(), "100%{}发财");
    // The player's own packet takes his name and avatar.
    EXPECT_EQ(packet->nick, MyUserData->nick.get());
    // The label shows the name cut by the same helper with the limit 15, so a long name does not
    // fail the check.
    EXPECT_EQ(find<Text>("from_name").getText(), ToolKit::subStr(MyUserData->nick.get(), 15));
}

} // namespace
} // namespace mj
