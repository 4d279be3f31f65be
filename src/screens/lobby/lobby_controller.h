// The lobby's screen: it connects once a run, shows the pages and the controls around them, tells the player why
// he came back from a table, and handles Back and the exit.
#pragma once

#include "app/app.h"
#include "app/popup_doors.h"
#include "screens/lobby/lobby_bar.h"
#include "screens/lobby/lobby_messages.h"
#include "screens/lobby/lobby_pages.h"
#include "ui/layers/base_controller.h"
#include "ui/windows/window_tag.h"

#include <optional>

namespace mj {

class LobbyController : public BaseController {
public:
    static constexpr int kFrameRate = 40;

    explicit LobbyController(BaseState& state);

    void resume(const Bundle& bundle) override;
    /// The message box that goes with a return to the lobby: a refused or lost login, a lost connection, a table
    /// that put the player out.
    void dealBundleData(const Bundle& bundle) override;
    /// One page back, or the question whether to leave the game.
    void onBack() override;

    void exitGame();
    void updateUserInfo();
    /// Opens a popup with the lobby's data, after the login.
    template <WindowDoor D>
    void enter2Scene(std::optional<WindowStyle> style = {}, std::optional<int> tab = {}) {
        app->enter2Scene<D>(true, lobbyData(tab), style);
    }
    /// The rule set of the hostess, and the tab.
    LobbyPopupData lobbyData(std::optional<int> tab) const;
    /// A quick game of the last rule set.
    void onStartBtnClick();

    /// The jumps of the device's activity page: a popup, a rule set's level page, a quick game, or the players'
    /// group.
    void onActivityToFunction(std::string_view target, std::string_view param);
    /// Where a notice's link leads, by its type.
    void onNoticeToFunction(int linkType);

    LobbyPages& pages() { return m_pages; }
    LobbyBar& bar() { return m_bar; }

protected:
    void initView() override;
    void teardown() override;

private:
    void onEnterQGroup(std::string_view desc);

    LobbyBar m_bar;
    LobbyPages m_pages;
};

} // namespace mj
