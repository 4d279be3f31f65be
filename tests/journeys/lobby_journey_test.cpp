/*
 * Plays the lobby from the player's side: sign in, tap widgets by their layout paths, let game
 * time pass, then compare what stands on the screen with the models and with the packets that
 * reached the server. Most tests start with the fixture's signIn, which ends on the lobby with its
 * popups closed; the one about two games starts its clients itself and enters each through as(). A
 * tap takes effect over time, so a test advances the clock before it looks at the next page. The
 * fixture records the server's incoming packets from its construction on, so a test clears the
 * record just before the step it watches.
 */
#include "anim/particle/particle_system.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/level_config_data.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "screens/common/animation_particles.h"
#include "screens/common/announce_anim.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class LobbyJourney : public GameTest {
protected:
    LobbyJourney() {
        server.requested.connect(scope, [this](const Packet& packet) { sent.push_back(packet); });
    }

    // Waits for the level configuration as well as the login, because the level test reads the
    // configured levels directly from the model.
    void signIn() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && MyLevelConfigData->init.get(); }));
        advance(1s);
        // A new player is offered the chooser first.
        closeLobbyPopups();
        advance(1s);
    }

    // Reads the page that the configuration remembers, not a widget, so the tests check visible
    // widgets separately.
    static LobbyPage page() { return GameConfig::getInstance().lastPage; }

    std::vector<Packet> sent;
};

TEST_F(LobbyJourney, CoinsAwardedWithAFlourishRainOverTheLobby) {
    signIn();
    // There must be no rain yet, or the wait below would pass without the push.
    EXPECT_EQ(AnimationParticles::coinEmitter(), nullptr);
    server.push(MyUserData->id.get(),
                FreshMoneyBd{.iUserId = MyUserData->id.get(),
                             .iInfoTb = Json::object({{"coinflag", 1}, {"turnmoney", 300}, {"money", 99000}})});
    ASSERT_TRUE(advanceUntil([] { return AnimationParticles::coinEmitter() != nullptr; }, 2s));
    // The pushed "money" is the new balance, not a sum to add: the model ends at 99000, and the
    // 300 of "turnmoney" is not put on top.
    EXPECT_EQ(MyUserData->money.get(), 99000);
    EXPECT_EQ(machine.audio.timesPlayed("audio_get_gold"), 1);
}

TEST_F(LobbyJourney, TwoGamesInOneProcessThatRainCoinsAFifthOfASecondApartEachKeepTheirOwnRain) {
    // A fatal assertion inside a helper leaves just that helper; this macro makes the test stop
    // too.
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    const auto rainCoins = [this](int client) {
        // Inside as() the singletons are those of the given client, so MyUserData yields that
        // player's id.
        as(client, [&] {
            server.push(MyUserData->id.get(),
                        FreshMoneyBd{.iUserId = MyUserData->id.get(),
                                     .iInfoTb = Json::object({{"coinflag", 1}, {"turnmoney", 300}, {"money", 99000}})});
        });
    };
    // Each game's own rain, hanging on its own screen.
    const auto ownRain = [this](int client) {
        return as(client, [] {
            const ParticleNode* rain = AnimationParticles::coinEmitter();
            // An emitter shared by both games would hang on one stage and belong to one particle
            // system, so this would fail for the other game.
            return rain && rain->isWithin(stageRoot()) && rain->system() == &ParticleSystem::getInstance();
        });
    };
    rainCoins(0);
    ASSERT_TRUE(advanceUntil([&] { return ownRain(0); }, 2s));
    advance(100ms);
    rainCoins(1);
    ASSERT_TRUE(advanceUntil([&] { return ownRain(1); }, 2s));
    EXPECT_TRUE(ownRain(0)) << "the second game's rain took the place of the first one's";
    // Both fall to the ground, each driven by its own game.
    advance(3s);
    EXPECT_TRUE(ownRain(0));
    EXPECT_TRUE(ownRain(1));
    // Starts a second rain in game 1 alone; game 0 must still have its own afterwards.
    as(1, [] { AnimationParticles::play(AnimationParticles::DropCoin); });
    advance(1s);
    EXPECT_TRUE(ownRain(0)) << "a new rain replaces only its own game's";
}

/// Where a drawing lies on the screen.
Rect onScreen(const DrawingBase& drawing) {
    // Two opposite corners are converted instead of the size, so scaling on the way to the surface
    // is included: corners at x 40 and 240 give a width of 200.
    const Vec2 a = drawing.convertPointToSurface({});
    const Vec2 b = drawing.convertPointToSurface({drawing.getSize().width, drawing.getSize().height});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

TEST_F(LobbyJourney, TheActivityButtonSaysTheCentreIsStillToComeWhereThereIsNone) {
    signIn();
    tap("LobbyLayout/btn_activity");
    EXPECT_TRUE(advanceUntil([] { return shownToast() == "敬请期待"; }, 1s));
}

TEST_F(LobbyJourney, ANickOfWideLettersEndsWithinItsBox) {
    signIn();
    MyUserData->nick.set(std::string(20, 'W'));
    const auto& nick = find<Text>("LobbyLayout/img_nick_bg/text_nick");
    EXPECT_TRUE(nick.getText().ends_with("..."));
    // The text and its box are different drawings, so their right edges are compared in surface
    // coordinates.
    EXPECT_LE(onScreen(nick).right(), onScreen(find("LobbyLayout/img_nick_bg")).right());
    // A Chinese nick is cut at its bytes only.
    MyUserData->nick.set("一二三四五六七八");
    // Eight characters take 24 bytes in UTF-8; the label keeps six, 18 bytes, and adds the dots.
    // No time passes after set(), so the label has to follow the model at once.
    EXPECT_EQ(nick.getText(), "一二三四五六...");
}

TEST_F(LobbyJourney, TheLevelPagesMarqueeRunsInsideThePanelsRim) {
    signIn();
    tap("first_mahjong_view/btn_more_game");
    advance(1s);
    tap("second_mahjong_view/shmj");
    advance(1s);
    ASSERT_EQ(page(), LobbyPage::RoomLevels);
    const Rect panel = onScreen(find("lobbyEntranceLayout/entrance_bg"));
    const Rect bar = onScreen(find("announceView/announceBg"));
    EXPECT_GE(bar.x, panel.x + 20);
    EXPECT_LE(bar.right(), panel.right() - 20);
    EXPECT_GT(bar.y, panel.y);
    EXPECT_LT(bar.bottom(), panel.bottom());

    // Home again, the bar has its own width back.
    tap("LobbyLayout/back_btn");
    advance(1s);
    tap("LobbyLayout/back_btn");
    advance(1s);
    ASSERT_EQ(page(), LobbyPage::Home);
    EXPECT_EQ(onScreen(find("announceView/announceBg")).width, AnnounceAnim::kBandWidth);
}

TEST_F(LobbyJourney, GoesThroughThePagesAndBackAndSitsDownAtALevel) {
    signIn();
    ASSERT_EQ(page(), LobbyPage::Home);
    EXPECT_TRUE(isShown("first_mahjong_view/gbmj"));
    EXPECT_TRUE(isShown("first_mahjong_view/gdmj"));

    tap("first_mahjong_view/btn_more_game");
    advance(1s);
    EXPECT_EQ(page(), LobbyPage::MoreGames);
    EXPECT_FALSE(isShown("LobbyLayout/btn_head"));
    tap("second_mahjong_view/shmj");
    advance(1s);
    EXPECT_EQ(page(), LobbyPage::RoomLevels);
    // The rule set just chosen takes the first place, and GBMJ stands in the second.
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastSecondType(), GameType::GBMJ);

    // Back goes to the page of every rule set it came from, then home.
    dispatch(Event::Back{});
    advance(1s);
    EXPECT_EQ(page(), LobbyPage::MoreGames);
    tap("LobbyLayout/back_btn");
    advance(1s);
    EXPECT_EQ(page(), LobbyPage::Home);
    EXPECT_TRUE(isShown("LobbyLayout/btn_head"));
    EXPECT_TRUE(isShown("view_bottom/btn_shop"));
    // The home page now offers the rule set just chosen.
    EXPECT_TRUE(isShown("first_mahjong_view/shmj"));

    tap("first_mahjong_view/shmj");
    advance(1s);
    // Drops the packets of signing in and paging, so the request found below comes from the tap.
    sent.clear();
    tap("third_mahjong_view/card_1/entrance_btn");
    ASSERT_TRUE(advanceUntil([this] {
        return std::ranges::any_of(sent, [](const Packet& packet) { return packet.as<QuickLoginRoomByLevelReq>(); });
    }));
    // The wait above has proved that such a packet exists, so the iterator may be dereferenced.
    const auto request = std::ranges::find_if(sent, [](const Packet& p) { return p.as<QuickLoginRoomByLevelReq>(); });
    // The first card is the lowest level.
    const auto levels = MyLevelConfigData->getRoomConfigByGameType(GameType::SHMJ);
    // The projection compares the configurations by level and min returns the whole entry: levels
    // 3, 1 and 2 would give the entry with 1. The list must not be empty.
    EXPECT_EQ(request->as<QuickLoginRoomByLevelReq>()->iLevel, std::ranges::min(levels, {}, &LevelConfig::level).level);
}

} // namespace
} // namespace mj
