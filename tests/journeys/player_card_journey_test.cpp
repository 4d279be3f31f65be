// The player card at a real table: the props' pack fetched from the stand-in on the first throw, a throw that the
// stand-in charges for and tells the whole table of, its flight and landing, and a pack that does not unpack.
#include "base/files.h"
#include "engine/event_dispatcher.h"
#include "engine/pictures.h"
#include "model/economy/prop_data.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "platform/bitmap.h"
#include "protocol/packets/table_talk.h"
#include "screens/table/anim/prop_throw_anim.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "screens/table/seat/user_ready_view.h"
#include "screens/table/user_info_popu.h"
#include "standin/accounts.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "support/screenshot.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

class PlayerCardJourney : public TableJourney {
protected:
    /// Sits at a table whose hand then waits, so that no hand's end comes between the cards.
    void sitDown() {
        sitWith(GameType::GBMJ, standin::ChosenWall{.mine = "258m 258p 258s 1357z"});
        standinHeld = true;
    }

    static Player& seat(LocalSeat where) { return dynamic_cast<Player&>(*room()->getPlayer(where)); }

    /// Taps the head of the seat, whichever of its views shows, and waits for the card.
    UserInfoPopu* openCard(LocalSeat where) {
        UserPanel& panel = seat(where).userPanel();
        Button* head = panel.gameView() && panel.gameView()->getVisible() ? panel.gameView()->headButton()
                                                                          : panel.readyView()->headButton();
        tap(*head);
        advance(500ms);
        return dynamic_cast<UserInfoPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::UserInfoPopu));
    }

    /// The cell of the card that offers this prop.
    void tapProp(UserInfoPopu& card, int prop) {
        const auto& props = card.shownProps();
        const auto cell = std::ranges::find(props, prop) - props.begin() + 1;
        ASSERT_LE(cell, static_cast<long>(props.size())) << "prop " << prop << " is not offered";
        tap(card.find<Button>(fmt::format("img_bg/props_view/face_{}/send_btn", cell)));
    }

    static std::vector<PropThrowAnim*> throwsUnder(Player& sender) {
        std::vector<PropThrowAnim*> found;
        for (DrawingBase* child : sender.getChildren())
            if (auto* thrown = dynamic_cast<PropThrowAnim*>(child)) found.push_back(thrown);
        return found;
    }

    static int packState() { return PhpManager::getInstance().propCanUse; }

    Coins standinCoins() { return server.accounts().find(MyUserData->id.get())->money; }
};

TEST_F(PlayerCardJourney, AThrowFetchesThePackFirstThenCostsItsCoinsAndFliesToItsTarget) {
    ASSERT_NO_FATAL_FAILURE(sitDown());
    EXPECT_EQ(packState(), 0) << "a fresh device has no props' pack";

    // The player's own card offers nothing to throw at himself, and no friend buttons.
    UserInfoPopu* own = openCard(SEAT_1);
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->find("img_bg/friend_view").getVisible());
    own->dismiss();
    advance(600ms);

    const Handle<UserInfoPopu> card = openCard(SEAT_2);
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->shownProps().empty()) << "the table's level has its props";
    EXPECT_TRUE(card->find("img_bg/friend_view").getVisible());
    const int egg = card->shownProps().front();
    tapProp(*card, egg);
    EXPECT_EQ(packState(), 2) << "the first tap starts the download and throws nothing";
    ASSERT_TRUE(advanceUntil([] { return packState() == 1; }, 20s)) << "fetched from the stand-in and unpacked";
    EXPECT_TRUE(Pictures::getInstance().contains("friendsAnim/throwRock_pin/rock.png"));
    ASSERT_TRUE(card) << "a refused throw leaves the card open";
    // While a download started elsewhere is under way, nothing is thrown either.
    PhpManager::getInstance().propCanUse = 2;
    tapProp(*card, egg);
    EXPECT_EQ(shownToast(), "道具正在下载中，请稍后");
    PhpManager::getInstance().propCanUse = 1;
    advance(3s);
    ASSERT_TRUE(card);

    // Now it throws: the card goes at once, and the stand-in charges the sender what it tells the table.
    const Coins before = MyUserData->money.get();
    const Coins standinBefore = standinCoins();
    const Coins price = table().level().propPrice();
    tapProp(*card, egg);
    advance(50ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::UserInfoPopu));
    ASSERT_TRUE(advanceUntil([this] { return !throwsUnder(seat(SEAT_1)).empty(); }, 3s));
    EXPECT_EQ(MyUserData->money.get(), before - price);
    EXPECT_EQ(standinCoins(), standinBefore - price);

    // A card opened and closed while the prop flies leaves it flying; it lands and then is gone.
    const Handle<PropThrowAnim> flying = *throwsUnder(seat(SEAT_1)).front();
    advance(500ms); // the shade of the card that went
    UserInfoPopu* other = openCard(SEAT_3);
    ASSERT_TRUE(other);
    EXPECT_TRUE(flying);
    other->dismiss();
    advance(300ms);
    EXPECT_TRUE(flying) << "closing a card ends no throw";
    const Handle<Node> drawn = flying->m_root;
    ASSERT_TRUE(advanceUntil([&] { return !flying; }, 10s)) << "a throw that has landed is deleted";
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(throwsUnder(seat(SEAT_1)).empty());
}

TEST_F(PlayerCardJourney, APackThatFailsToUnpackIsTakenAsMissingAndCanBeFetchedAgain) {
    // The stand-in's site hands out a damaged pack for a while.
    bool damaged = true;
    const std::string packs = assetDirectory() + "/packs";
    server.site().on("/mahjong/download/v1/", [&damaged, packs](const standin::SiteRequest& request) {
        if (damaged) return standin::SiteReply{200, "application/zip", "PK\3\4 not a zip at all"};
        const auto name = request.path.substr(request.path.rfind('/') + 1);
        const auto content = readFile(packs + "/" + name);
        return content ? standin::SiteReply{200, "application/zip", *content} : standin::SiteReply{};
    });
    ASSERT_NO_FATAL_FAILURE(sitDown());
    UserInfoPopu* card = openCard(SEAT_2);
    ASSERT_TRUE(card);
    const int prop = card->shownProps().front();
    tapProp(*card, prop);
    EXPECT_EQ(packState(), 2);
    ASSERT_TRUE(advanceUntil([] { return packState() == 0; }, 20s)) << "not left on its way for the whole run";

    // Without the pack a throw at the player shows nothing.
    const UserId right = room()->seatModel(SEAT_2).user->id.get();
    server.push(MyUserData->id.get(), UserProp{.mid = right, .data = {{.tagmid = MyUserData->id.get(), .pid = 2}}});
    advance(200ms);
    EXPECT_TRUE(throwsUnder(seat(SEAT_2)).empty());

    // The next tap starts it again, and this time it arrives.
    damaged = false;
    tapProp(*card, prop);
    EXPECT_EQ(packState(), 2);
    ASSERT_TRUE(advanceUntil([] { return packState() == 1; }, 20s));
}

/// The card in the signed-in game, on models filled by hand.
class PlayerCards : public GameTest {
protected:
    PlayerCards() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        standinHeld = true;
        PhpManager::getInstance().propCanUse = 1;
        G_RoomCfg->level.set(kLevel);
        listen<ThrowProp>(watcher, [this](const ThrowProp& prop) { thrown.push_back(prop); });
    }

    UserInfoPopu& open(std::shared_ptr<UserData> user) {
        GameWindow* card = WindowManager::getInstance().open<UserInfoDoor>(PlayerCardData{std::move(user), seat});
        advance(400ms);
        return dynamic_cast<UserInfoPopu&>(*card);
    }

    static std::shared_ptr<UserData> player(int id) {
        auto user = std::make_shared<UserData>();
        user->id.set(UserId{id});
        user->nick.set("对面的玩家");
        return user;
    }

    void offer(Coins limit, std::vector<PropPrice> props) {
        MyPropData->add(LevelProps{.level = kLevel, .limit = limit, .propList = std::move(props)});
    }

    static constexpr int kLevel = 77;
    std::shared_ptr<GameData> seat = [] {
        auto made = std::make_shared<GameData>();
        made->isExist.set(true);
        return made;
    }();
    Owner watcher;
    std::vector<ThrowProp> thrown;
};

TEST_F(PlayerCards, FiveKnownPropsFillTheCellsInTheirOrderAndUnknownOnesTakeNone) {
    offer(0, {{9, 10}, {2, 20}, {7, 30}, {1, 40}, {8, 50}, {3, 60}, {6, 70}});
    UserInfoPopu& card = open(player(4242));
    EXPECT_EQ(card.shownProps(), (std::vector<int>{2, 7, 1, 8, 3}));
    EXPECT_EQ(card.find<Text>("img_bg/props_view/face_1/gold_view/gold_text").getText(), "20");
    EXPECT_TRUE(card.find("img_bg/props_view/face_5").getVisible());
}

TEST_F(PlayerCards, EachPriceCanBeReadOnItsCell) {
    offer(0, {{2, 1500}});
    // Beside the price, inside its cell: what the yellow price of another's card and the grey one of one's own lie on.
    const auto underPrice = [](UserInfoPopu& card) {
        const DrawingBase& cell = card.find("img_bg/props_view/face_1");
        const DrawingBase& price = card.find("img_bg/props_view/face_1/gold_view");
        const float y = price.convertPointToSurface({0, price.getSize().height / 2}).y;
        const float x = cell.convertPointToSurface({14, 0}).x;
        return screenshot().at(static_cast<int>(x), static_cast<int>(y));
    };
    UserInfoPopu& card = open(player(4242));
    advance(500ms);
    const Text& yellow = card.find<Text>("img_bg/props_view/face_1/gold_view/gold_text");
    EXPECT_GE(contrast(underPrice(card), yellow.getTextColor()), 3.0);
    card.dismiss();
    advance(1s);

    UserInfoPopu& own = open(MyUserData->shared_from_this());
    advance(500ms);
    const Text& grey = own.find<Text>("img_bg/props_view/face_1/gold_view/gold_text");
    EXPECT_GE(contrast(underPrice(own), grey.getTextColor()), 3.0);
}

TEST_F(PlayerCards, AThrowPassesWithCoinsEqualToTheLimitAndThePriceAndIsRefusedBelowEither) {
    MyUserData->setMoney(5000);
    struct Case {
        Coins limit;
        Coins price;
        std::string toast;
    };
    const std::vector<Case> cases{{5000, 5000, ""},
                                  {5001, 100, "持有金币大于5001金币才能使用道具！"},
                                  {100, 5001, "金币不足5001,不能使用该道具！"}};
    for (const Case& each : cases) {
        MyPropData->clear();
        offer(each.limit, {{2, each.price}});
        thrown.clear();
        UserInfoPopu& card = open(player(4242));
        tap(card.find<Button>("img_bg/props_view/face_1/send_btn"));
        advance(100ms);
        if (each.toast.empty()) {
            ASSERT_EQ(thrown.size(), 1U);
            EXPECT_EQ(thrown[0].prop, 2);
            EXPECT_EQ(thrown[0].target, UserId{4242});
            EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::UserInfoPopu));
        } else {
            EXPECT_TRUE(thrown.empty());
            EXPECT_EQ(shownToast(), each.toast);
            card.dismiss();
        }
        advance(1s);
    }
}

TEST_F(PlayerCards, RefusesThrowsAtHimselfAndAtAnEmptySeatAndFollowsTheFriendList) {
    offer(0, {{2, 10}});
    UserInfoPopu& own = open(MyUserData->shared_from_this());
    EXPECT_FALSE(own.find("img_bg/friend_view").getVisible());
    tap(own.find<Button>("img_bg/props_view/face_1/send_btn"));
    EXPECT_EQ(shownToast(), "不能给自己发送");
    own.dismiss();
    advance(1s);

    // A new card after one's own shows the friend buttons again; a player who left makes the throw a refusal.
    UserInfoPopu& card = open(player(4242));
    EXPECT_TRUE(card.find("img_bg/friend_view").getVisible());
    EXPECT_TRUE(card.find("img_bg/friend_view/add_friend_btn").getVisible());
    seat->isExist.set(false);
    tap(card.find<Button>("img_bg/props_view/face_1/send_btn"));
    EXPECT_EQ(shownToast(), "该玩家不在座位上，无法发送道具");
    EXPECT_TRUE(thrown.empty());
    // The server confirms the friendship while the card shows.
    auto friendship = std::make_shared<Friend>();
    friendship->id = UserId{4242};
    MyFriendData->add(friendship, false);
    MyFriendData->changed.set(true);
    EXPECT_FALSE(card.find("img_bg/friend_view/add_friend_btn").getVisible());
    EXPECT_TRUE(card.find("img_bg/friend_view/del_friend_btn").getVisible());
}

} // namespace
} // namespace mj
