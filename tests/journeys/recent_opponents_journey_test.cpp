// The players met lately against the real stand-in: the list that the popup
// asks for as it opens, and what a sign-out leaves of it. The popup is the
// architecture's example of a list popup, written as its recipe says; being no
// part of the game, its stand-in subject lies beside it rather than in
// `standin/web/`.
#include "engine/event_dispatcher.h"
#include "journeys/recent_opponents/recent_opponents_popu.h"
#include "model/models.h"
#include "model/player/user_data.h"
#include "support/journey/lobby_player.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

class RecentOpponentsJourney : public LobbyPlayerTest {
protected:
    static std::vector<std::string> nicks() {
        std::vector<std::string> shown;
        if (const GameWindow* popup = WindowManager::getInstance().containsWindowByTag(RecentOpponentsDoor::kTag))
            for (const DrawingBase* row : popup->find<ListView>("list").views())
                shown.push_back(row->find<Text>("text_nick").getText());
        return shown;
    }
};

TEST_F(RecentOpponentsJourney, ThePopupListsWhomTheStandinNamesAndASignOutEmptiesIt) {
    signIn();
    std::vector<std::string> met;
    for (const auto& [id, other] : server.accounts().all()) {
        if (id == MyUserData->id.get() || met.size() == 2) continue;
        account().friends.insert(id);
        met.push_back(other.nick);
    }
    ASSERT_EQ(met.size(), 2u);

    SceneLoader::addFolder(MJ_SUPPORT_LAYOUTS);
    // Its row, declared beside the popup, is in the game's window table without a line of any folder's.
    EXPECT_STREQ(windowTagName(RecentOpponentsDoor::kTag), "RecentOpponentsPopu");
    WindowManager::getInstance().open<RecentOpponentsDoor>();
    ASSERT_TRUE(advanceUntil([] { return nicks().size() == 2; }));
    EXPECT_THAT(nicks(), ElementsAre(met[0], met[1]));

    Models::clearForLogout();
    advance(100ms);
    EXPECT_THAT(nicks(), ElementsAre());
}

TEST_F(RecentOpponentsJourney, ItsCloseButtonClosesItOnceItHasShown) {
    signIn();
    SceneLoader::addFolder(MJ_SUPPORT_LAYOUTS);
    WindowManager::getInstance().open<RecentOpponentsDoor>();
    tapWhenShown("btn_close");
    EXPECT_TRUE(
        advanceUntil([] { return !WindowManager::getInstance().containsWindowByTag(RecentOpponentsDoor::kTag); }));
}

TEST_F(RecentOpponentsJourney, BackClosesItAndAsksNothingOfTheLobby) {
    signIn();
    SceneLoader::addFolder(MJ_SUPPORT_LAYOUTS);
    WindowManager& windows = WindowManager::getInstance();
    windows.open<RecentOpponentsDoor>();
    ASSERT_TRUE(advanceUntil([&] {
        const GameWindow* popup = windows.containsWindowByTag(RecentOpponentsDoor::kTag);
        return popup && popup->isShown() && !popup->isPlayAnim();
    }));
    dispatch(Event::Back{});
    EXPECT_TRUE(advanceUntil([&] { return !windows.containsWindowByTag(RecentOpponentsDoor::kTag); }));
    // Back went to the popup, not past it to the question whether to leave the game.
    EXPECT_EQ(windows.containsWindowByTag(WindowTag::LeaveGamePopu), nullptr);
}

} // namespace
} // namespace mj
