// A player's card: avatar, nickname, id, level, win rate, coins, record and sex, and, where the opener offers them and
// the player is somebody else, the friend buttons (add, delete, follow to the table). A record that is not yet filled
// is asked of the server and filled for the opener too.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class RankUserPopu : public Popup<RankUserPopu, RankUserDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RankUserPopu;
    static constexpr float kHeight = 320;
    static constexpr float kFriendHeight = 380;

    explicit RankUserPopu(std::string_view layout = "rankUserPopu") : Popup(layout) {}

    const std::shared_ptr<PlayerCard>& player() const { return m_shown.player; }

protected:
    void fill(const RankUserData& data) override;

private:
    void bindFields();
    void onProfile(const struct PlayerProfileLoaded& profile);
    void freshFriendView();
    bool isFriend() const;
    /// By the record's own flag, or else by the friend list's record.
    bool isOnline() const;
    void askDelete();

    RankUserData m_shown;
};

} // namespace mj
