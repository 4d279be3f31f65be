// What surrounds the lobby's pages: the player's portrait, nick and coins, the round buttons and the bottom bar with
// their badges, the recharge button with its light, and the clouds that drift across the sky.
#pragma once

#include "app/popup_doors.h"
#include "ui/widgets/button.h"
#include "ui/widgets/mask.h"

#include <functional>
#include <optional>

namespace mj {

class AtomAnimNode;

/// Part of the lobby's controller, on whose layout it works. What calls it back is its own, and ends with it or the
/// lobby.
class LobbyBar {
public:
    /// The data of a popup that the lobby opens on the given tab.
    using Opener = std::function<LobbyPopupData(std::optional<int> tab)>;

    static constexpr char kClouds[] = "atomAnimTable/bgcloud_circu";
    static constexpr int kCloudLevel = 55;
    static constexpr Millis kLightTurn = 1800ms;
    static constexpr int kTurnSlot = 1;
    static constexpr int kPulseSlot = 2;

    LobbyBar(DrawingBase& lobby, Opener open);

    /// Binds the controls to the models and starts the recharge light and the clouds. Once.
    void loadUi();
    /// Portrait, coins and nick again, when somebody is signed in.
    void updateUserInfo();
    /// The badges that a resume reads afresh.
    void refreshBadges();
    /// Ends the clouds, which do not end by themselves.
    void releaseClouds();

    /// The bar's five buttons, in bar order: rank, activity, box, shop, friend.
    std::vector<Handle<Button>> bottomButtons() const;
    /// Spreads the visible areas of the bar evenly, the first at -20.
    void adapterBottomBtns();

    // The badges' rules, by the models' state.
    static bool rankBadge();
    static bool activityBadge(bool onWrite);
    static bool friendBadge();
    static bool boxBadge();
    static bool welfareBadge();
    /// `mailTip` and `giftTip`, when given, are a count tip just written for that side.
    static bool mailBadge(std::optional<int> mailTip = {}, std::optional<int> giftTip = {}, bool mailByList = false,
                          bool giftByList = false);
    /// The bytes of the nick that the lobby shows: 12 of an ASCII nick or 18 of another, with "..." when cut, and fewer
    /// when those are wider than its place.
    static std::size_t nickBytes(std::string_view nick);

private:
    void bindButtons();
    void bindPlayer();
    void bindBadges();
    void bindShield();
    void showCoins();
    void showHead(const std::string& file);
    void playRechargeAnim();
    void playClouds();

    DrawingBase& m_lobby;
    Opener m_open;
    Handle<Mask> m_head;
    Handle<DrawingBase> m_recharge;
    /// The edition hid the recharge area, which a later switch of the server must not show again.
    bool m_rechargeHiddenByEdition = false;
    Handle<AtomAnimNode> m_clouds;
    Scope m_own;
};

} // namespace mj
