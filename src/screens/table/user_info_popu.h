// The card of a seated player, opened by a tap on his head: who he is, the friend buttons, and the props that can be
// thrown at him for coins. The room plays the throw when the server tells the table of it.
#pragma once

#include "protocol/coins.h"
#include "protocol/user_id.h"
#include "screens/table/seat/seat_head.h"
#include "ui/windows/popup.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

class Image;

class UserInfoPopu : public Popup<UserInfoPopu, UserInfoDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::UserInfoPopu;
    static constexpr int kCells = 5;
    using Popup::Popup;

    /// Shows or hides the friend area and its buttons for the shown player.
    void freshFriendView();
    /// Fills the prop cells for the table's level, or asks for that level's props.
    void freshPropView();
    /// Shows another player, or the same one afresh.
    void updateView(const PlayerCardData& data);

    /// The prop ids in the cells in use, in cell order.
    const std::vector<int>& shownProps() const { return m_props; }

protected:
    void fill(const PlayerCardData& data) override;
    void refill(const PlayerCardData& data) override { updateView(data); }

private:
    void throwProp(int prop, Coins price);

    PlayerCardData m_shown;
    // Taken when the card is built: the friend buttons never follow another player onto the seat.
    UserId m_friendId;
    std::string m_friendNick;
    std::string m_friendInfo;
    std::vector<int> m_props;
    std::optional<int> m_shownLevel;
    Handle<Mask> m_avatar;
};

} // namespace mj
